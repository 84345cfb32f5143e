/*
 * Keeps one table of texts, a row for each key and a column for each language, and answers lookups
 * in the current language. A lookup first makes sure the table is loaded: unless Load was already
 * given a text, the default resource is read at the first need. Load discards the old table,
 * splits the text into lines and fields, takes the languages from the header row and keeps the
 * later rows that have one text for each language. Reset empties the table, so the next lookup
 * loads again.
 */
#include "ui/languagetable/Localization.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"
#include "engine/resources/Resources.h"

namespace ui {

namespace {

// `current` indexes both `languages` and the texts of a row, and is -1 until a header row is read.
// Load keeps each row exactly as long as `languages`, which lets Get index it without a check.
struct Table {
    bool loaded = false;
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> rows;  // key -> one text a language
    int current = -1;
    std::set<std::string, std::less<>> reportedMissing;
};

Table& State() {
    static Table table;
    return table;
}

void EnsureLoaded() {
    Table& t = State();
    if (t.loaded) return;
    // Set before the attempt, so a missing resource is looked for once and not at every lookup.
    t.loaded = true;
    if (auto file = engine::Resources::Load<engine::TextAsset>(Localization::ResourcePath, /*quiet=*/true)) {
        Localization::Load(file->text, Localization::ResourcePath);
    }
}

// Splits one line into fields: commas separate, a quoted field may hold commas and doubled
// quotes. Nothing when the quoting is broken (a quote inside an unquoted field, text after
// a closing quote, or a quote never closed).
std::optional<std::vector<std::string>> SplitRow(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // A doubled quote stands for one: `a,"x ""y"", z"` gives the two fields `a`
                    // and `x "y", z`.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (!closed || (i < line.size() && line[i] != ',')) return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"') return std::nullopt;
                field += line[i++];
            }
        }
        fields.push_back(std::move(field));
        // A comma at the very end goes round once more and adds an empty field: `a,` gives two
        // fields.
        if (i >= line.size()) return fields;
        ++i;  // the comma
    }
}

// Builds a new text rather than replacing in place: no copy within one buffer.
std::string WithLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Load cuts the text at line ends before it looks at quotes, so a field cannot hold a real
        // break and spells it as a backslash and an n. Other backslashes stay as they are.
        const bool escapedBreak = text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n';
        result += escapedBreak ? '\n' : text[at];
        if (escapedBreak) ++at;
    }
    return result;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for most negative values, which a plain char may hold
    // for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<std::string>& Localization::knownLanguages() {
    EnsureLoaded();
    return State().languages;
}

const std::string& Localization::language() {
    EnsureLoaded();
    // Static, because a reference to it is returned.
    static const std::string none;
    const Table& t = State();
    return t.current >= 0 ? t.languages[t.current] : none;
}

void Localization::SetLanguage(std::string_view name) {
    EnsureLoaded();
    Table& t = State();
    for (int i = 0; i < static_cast<int>(t.languages.size()); ++i) {
        if (SameIgnoringCase(t.languages[i], name)) {
            t.current = i;
            return;
        }
    }
    engine::Console::LogWarning("Localization: unknown language '" + std::string(name) + "'; still " + language());
}

bool Localization::Exists(std::string_view key) {
    EnsureLoaded();
    return State().rows.contains(key);
}

std::string Localization::Get(std::string_view key) {
    EnsureLoaded();
    Table& t = State();
    auto row = t.rows.find(key);
    if (row == t.rows.end() || t.current < 0) {
        if (t.reportedMissing.insert(std::string(key)).second) {
            engine::Console::LogWarning("Localization: no text for key '" + std::string(key) + "'");
        }
        return std::string(key);
    }
    // An empty text falls back to the first language; if that is empty too, the result is empty,
    // with no warning.
    const std::string& text = row->second[t.current];
    return text.empty() ? row->second.front() : text;
}

int Localization::Load(std::string_view text, std::string_view source) {
    Table& t = State();
    // The chosen language goes too, so it must be set again after a Load.
    t = Table{};
    t.loaded = true;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    int lineNumber = 0;
    int loaded = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the reported numbers match the source.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string where = std::string(source) + " line " + std::to_string(lineNumber);
        std::optional<std::vector<std::string>> fields = SplitRow(line);
        if (!fields) {
            engine::Console::LogError("Localization: " + where + ": bad quoting; row skipped");
            continue;
        }
        if (t.languages.empty()) {
            if (fields->size() < 2) {
                engine::Console::LogError("Localization: " + where + ": the first row must name the languages");
                return 0;
            }
            t.languages.assign(fields->begin() + 1, fields->end());
            // `key,English,German` gives two languages, starts with English and makes each later
            // row need three fields; the first header field is not kept.
            t.current = 0;
            continue;
        }
        if (fields->size() != t.languages.size() + 1) {
            engine::Console::LogError("Localization: " + where + ": " + std::to_string(fields->size()) +
                                      " fields where " + std::to_string(t.languages.size() + 1) +
                                      " were expected; row skipped");
            continue;
        }
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < fields->size(); ++i) texts.push_back(WithLineBreaks((*fields)[i]));
        // A repeated key replaces the earlier row, yet both count in the result.
        t.rows[(*fields)[0]] = std::move(texts);
        ++loaded;
    }
    return loaded;
}

void Localization::Reset() { State() = Table{}; }

static const engine::ServiceResetRegistrar resetLocalization("Localization", &Localization::Reset);

}  // namespace ui
