/*
 * Replays timed input actions from a text file into an InputState. Parse cuts the text into lines
 * and ParseLine makes an entry of each; a bad line costs a warning and is skipped, the rest still
 * counts. FeedDue hands an entry over once, when its frame or time has come, and Feed turns it
 * into calls on the state. The last place of each finger is kept between entries, so a touch can
 * end without naming one.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Console.h"
#include "engine/core/DataFile.h"

namespace engine {
namespace {

// The words are views into `line`, so its text must outlive them. A carriage return counts as a
// blank, which lets files with Windows line endings read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Trailing blanks leave `end` equal to `at`, and no empty word is added.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A whole word as a number; "nan" and "inf" are not numbers a script can mean.
template <class N>
bool Number(std::string_view word, N& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    if constexpr (std::is_floating_point_v<N>) {
        if (!std::isfinite(out)) return false;
    }
    // The whole word must be used up: "12x" stops at the x and fails, as does "1.5" when N is an
    // integer. A value too large for N fails through `ec`.
    return ec == std::errc() && ptr == end;
}

// The count is exact, so surplus words spoil a line: from 3 with count 2 wants five words in all.
// On false, `out` may be partly filled.
bool Numbers(const std::vector<std::string_view>& words, std::size_t from, std::size_t count, float* out) {
    if (words.size() != from + count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Number(words[from + i], out[i])) return false;
    }
    return true;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    int lineNumber = 0;
    std::size_t at = 0;
    // `<=` together with `end + 1` ends the loop after the last line, with or without a newline:
    // for "a\nb", `at` goes 0, 2, 4 and stops past size 3. A final newline yields one more empty
    // line, which is skipped.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // A '#' starts a comment wherever it stands, even inside a word.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Skipped after counting, so the warnings give the file's real line numbers. ParseLine
        // relies on this test: it reads the first word without checking that there is one.
        if (Words(line).empty()) continue;
        std::string error;
        if (auto entry = ParseLine(line, error)) {
            script.entries_.push_back(*entry);
        } else {
            Console::LogWarning("Input script " + std::string(source) + " line " + std::to_string(lineNumber) + ": " +
                                error + "; line skipped");
        }
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file) {
    std::string error;
    const std::optional<std::string> text = DataFile::Read(file, &error);
    if (!text) {
        Console::LogError("Input script: cannot read '" + file + "' (" + error + "); no scripted input");
        return std::nullopt;
    }
    return Parse(*text, file);
}

// Takes the time from the first word, then the action from the device and verb. "@120 mouse down 0
// 400 300" gives frame 120, MouseDown, code 0 and value (400, 300). A combination that matches no
// branch leaves `ok` false and ends in the general message at the bottom.
std::optional<InputScript::Entry> InputScript::ParseLine(std::string_view line, std::string& error) {
    const std::vector<std::string_view> w = Words(line);
    Entry e;
    const std::string_view when = w[0];
    if (when.starts_with('@')) {
        if (!Number(when.substr(1), e.frame) || e.frame < 0) {
            error = "bad frame '" + std::string(when) + "' (expected @FRAME, a whole number)";
            return std::nullopt;
        }
    } else if (when.starts_with("t=")) {
        e.atFrame = false;
        if (!Number(when.substr(2), e.time) || e.time < 0) {
            error = "bad time '" + std::string(when) + "' (expected t=SECONDS)";
            return std::nullopt;
        }
    } else {
        error = "expected @FRAME or t=SECONDS first, found '" + std::string(when) + "'";
        return std::nullopt;
    }
    const std::string device = w.size() > 1 ? std::string(w[1]) : std::string();
    const std::string verb = w.size() > 2 ? std::string(w[2]) : std::string();
    float v[3] = {};  // the action's numbers, into e.value once read
    bool ok = false;
    if (device == "accel") {
        e.action = Action::Accel;
        // Here the numbers follow the device directly, with no verb between: "@10 accel 0 -1 0".
        ok = Numbers(w, 2, 3, v);
    } else if (device == "key" && (verb == "down" || verb == "up") && w.size() == 4) {
        e.action = verb == "down" ? Action::KeyDown : Action::KeyUp;
        if (auto key = KeyCodeFromName(w[3])) {
            e.code = static_cast<int>(*key);
            ok = true;
        } else {
            error = "unknown key '" + std::string(w[3]) + "'";
            return std::nullopt;
        }
    } else if (device == "mouse" && verb == "move") {
        e.action = Action::MouseMove;
        ok = e.hasPosition = Numbers(w, 3, 2, v);
    } else if (device == "mouse" && (verb == "down" || verb == "up") && w.size() >= 4) {
        e.action = verb == "down" ? Action::MouseDown : Action::MouseUp;
        e.hasPosition = w.size() > 4;
        // A press must name its place, because Feed moves the pointer there first; a release may
        // leave it out. So "mouse up 0" is accepted and "mouse down 0" is not.
        ok = Number(w[3], e.code) && e.code >= 0 && e.code < InputState::kMouseButtons &&
             (e.hasPosition ? Numbers(w, 4, 2, v) : e.action == Action::MouseUp);
    } else if (device == "touch" && w.size() >= 4) {
        const bool fingerOk = Number(w[3], e.code) && e.code >= 0;
        if (verb == "down" || verb == "move") {
            e.action = verb == "down" ? Action::TouchDown : Action::TouchMove;
            ok = fingerOk && (e.hasPosition = Numbers(w, 4, 2, v));
        } else if (verb == "up") {
            e.action = Action::TouchUp;
            // Without a position, Feed ends the touch at the finger's last known place.
            e.hasPosition = w.size() > 4;
            ok = fingerOk && (!e.hasPosition || Numbers(w, 4, 2, v));
        } else if (verb == "cancel") {
            e.action = Action::TouchCancel;
            ok = fingerOk && w.size() == 4;
        }
    }
    // Numbers the action did not give stay 0.
    e.value = {v[0], v[1], v[2]};
    if (!ok) {
        std::string action;
        // Appended piece by piece: no temporary string is built per word.
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (i > 1) action += ' ';
            action += w[i];
        }
        error = "cannot read the action '" + action + "' (see InputScript.h for the forms)";
    }
    return ok ? std::optional<Entry>(e) : std::nullopt;
}

// Goes through the entries in file order, so those due in the same call are fed in that order,
// whatever their times.
void InputScript::FeedDue(long frame, double realTime, InputState& state) {
    for (Entry& e : entries_) {
        // An entry for frame 10 waits at frame 9 and is fed at 10, or at 12 if that is the first
        // call to reach it; `fed` keeps it from being fed twice.
        if (e.fed || (e.atFrame ? e.frame > frame : e.time > realTime)) continue;
        e.fed = true;
        ++fed_;
        Feed(e, state);
    }
}

void InputScript::Feed(const Entry& e, InputState& state) {
    const Vector2 at{e.value.x, e.value.y};
    // Gives the stored place of a finger to read or overwrite, adding (0, 0) for one not met
    // before. A touch-up with no earlier place therefore lands in the bottom-left corner.
    auto lastPlace = [this](int finger) -> Vector2& {
        for (auto& [id, place] : fingerPositions_) {
            if (id == finger) return place;
        }
        return fingerPositions_.emplace_back(finger, Vector2{}).second;
    };
    switch (e.action) {
        // The assignment both remembers the place and passes it on.
        case Action::TouchDown: state.TouchDown(e.code, lastPlace(e.code) = at); break;
        case Action::TouchMove: state.TouchMove(e.code, lastPlace(e.code) = at); break;
        case Action::TouchUp: state.TouchUp(e.code, e.hasPosition ? (lastPlace(e.code) = at) : lastPlace(e.code)); break;
        case Action::TouchCancel: state.TouchCancel(e.code); break;
        case Action::MouseDown:
            // Moved before the press, so the button goes down at the scripted place and not at the
            // previous one.
            state.MouseMove(at);
            state.MouseButtonDown(e.code);
            break;
        case Action::MouseMove: state.MouseMove(at); break;
        case Action::MouseUp:
            if (e.hasPosition) state.MouseMove(at);
            state.MouseButtonUp(e.code);
            break;
        case Action::KeyDown: state.KeyDown(static_cast<KeyCode>(e.code)); break;
        case Action::KeyUp: state.KeyUp(static_cast<KeyCode>(e.code)); break;
        case Action::Accel: state.SetAcceleration(e.value); break;
    }
}

}  // namespace engine
