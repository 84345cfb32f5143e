/*
 * Turns the program's arguments into a filled CommandLine, or into one line that says what was
 * wrong. Parse walks the arguments from left to right, finds each one's row in a table and calls
 * that row's function, which checks the text and stores the result in one step. These functions
 * report failure by returning a description of a good value, so an empty string means success and
 * Parse builds its message around anything else. HelpText lays out the same table, so a new row is
 * parsed and listed without further work.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "engine/application/Application.h"
#include "engine/image/ImageFile.h"
#include "engine/web/Network.h"

#ifndef WOOL_PRODUCT_NAME
#error "the build names the product (WOOL_PRODUCT_NAME, WOOL_PRODUCT_VERSION, WOOL_DATA_FOLDER)"
#endif

namespace {

namespace fs = std::filesystem;

// Applies a value to the options; returns what the value should have been, empty when it is good.
using Apply = std::function<std::string(CommandLine&, const std::string&)>;

// One row of the table. The argument text does two jobs: HelpText prints it after the name, and
// Parse takes a following argument only when it is not empty, so a row whose function reads its
// value must fill it in.
struct Option {
    std::string name;
    std::string argument;  // empty: a switch
    std::string help;
    Apply apply;
};

// A whole decimal number within [lowest, highest]; no sign tricks, spaces or overflow.
bool ToInteger(const std::string& text, long long lowest, long long highest, long long& out) {
    // strtoll by itself would skip leading spaces and accept a plus sign, so " 5" and "+5" are
    // turned away here. A lone "-" passes this test but converts nothing, which leaves end on the
    // sign and fails below.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would make a good number look too large.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Text left after the digits, as in "12x", leaves end short of the terminator. On any failure
    // out keeps its old value.
    if (errno == ERANGE || *end != '\0' || value < lowest || value > highest) return false;
    out = value;
    return true;
}

// Zero is refused, so the 0 that stands for the default size can only come from leaving --size
// out.
bool ToSide(const std::string& text, int& out) {
    long long value = 0;
    if (!ToInteger(text, 1, CommandLine::kMaximumScreenSide, value)) return false;
    out = static_cast<int>(value);
    return true;
}

std::string ApplySize(CommandLine& c, const std::string& text) {
    const std::size_t x = text.find('x');
    // The split is at the first x: "1080x1920" gives "1080" and "1920", while "10x20x30" leaves
    // "20x30" for the height, which is not a number. A missing side is an empty text and is
    // refused too.
    if (x == std::string::npos || !ToSide(text.substr(0, x), c.screenWidth) ||
        !ToSide(text.substr(x + 1), c.screenHeight)) {
        return "WxH, each 1.." + std::to_string(CommandLine::kMaximumScreenSide) + " pixels";
    }
    return {};
}

std::string ApplyFrames(CommandLine& c, const std::string& text) {
    long long frames = 0;
    // The upper bound is what makes the cast to int below lossless. Negative counts are refused,
    // so the -1 for "not given" cannot be typed.
    if (!ToInteger(text, 0, std::numeric_limits<int>::max(), frames)) {
        return "a whole number of frames, 0.." + std::to_string(std::numeric_limits<int>::max());
    }
    c.frames = static_cast<int>(frames);
    return {};
}

std::string ApplyFrameSeconds(CommandLine& c, const std::string& text) {
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan". The finite test is needed for nan, since both range
    // comparisons are false for it. A fraction such as "1/60" stops at the slash and is refused.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0.0f ||
        seconds > CommandLine::kMaximumFrameSeconds) {
        // The cast prints the limit as 10, where to_string on a float would give 10.000000.
        return "seconds, more than 0 and at most " + std::to_string(static_cast<int>(CommandLine::kMaximumFrameSeconds));
    }
    c.dt = seconds;
    // Set even when the value equals the default, because a windowed run uses dt only when this
    // flag is on.
    c.fixedStep = true;
    return {};
}

std::string ApplySeed(CommandLine& c, const std::string& text) {
    long long seed = 0;
    // Read as a long long first, so 4294967296 is refused and does not wrap round to 0.
    if (!ToInteger(text, 0, std::numeric_limits<std::uint32_t>::max(), seed)) return "a whole number, 0..4294967295";
    c.engine.seed = static_cast<std::uint32_t>(seed);
    return {};
}

std::string ApplyPlatform(CommandLine& c, const std::string& text) {
    static const std::map<std::string, engine::Platform> names = {
        {"desktop", engine::Platform::Desktop}, {"android", engine::Platform::Android},
        {"ios", engine::Platform::IPhonePlayer}, {"editor", engine::Platform::Editor}};
    const auto it = names.find(text);
    if (it == names.end()) return "desktop, android, ios or editor";
    c.engine.platform = it->second;
    return {};
}

std::string ApplyLanguage(CommandLine& c, const std::string& text) {
    // Tries each enum value by number, which relies on the languages being numbered from 0 without
    // gaps. The name must match exactly, capitals included.
    for (int i = 0; i < engine::kSystemLanguageCount; ++i) {
        const auto language = static_cast<engine::SystemLanguage>(i);
        if (engine::Application::LanguageName(language) == text) {
            c.language = language;
            return {};
        }
    }
    return "a language's name, e.g. English or French";
}

std::string ApplyNetwork(CommandLine& c, const std::string& text) {
    // The result is stored before it is tested, so a word that FromOption does not accept leaves
    // the field empty and brings back the list of choices.
    c.engine.device.network = engine::Network::FromOption(text);
    return c.engine.device.network ? "" : "none, carrier or lan";
}

std::string ApplyRenderer(CommandLine& c, const std::string& text) {
    const std::map<std::string, engine::RenderPath> paths = {
        {"auto", engine::RenderPath::Auto}, {"gl", engine::RenderPath::Gl}, {"software", engine::RenderPath::Software}};
    const auto found = paths.find(text);
    if (found == paths.end()) return "auto, gl or software";
    c.renderPath = found->second;
    return {};
}

// Two or three letters, as language and country codes are written ("fr", "CA").
std::string ApplyCode(std::string& field, const std::string& text) {
    // The character is taken as unsigned char because isalpha is undefined for negative values,
    // which plain char can give for accented letters. The code is stored as typed, without a
    // change of case.
    const bool letters = text.size() >= 2 && text.size() <= 3 &&
                         std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isalpha(ch); });
    if (!letters) return "a code of two or three letters";
    field = text;
    return {};
}

// What is wrong with a path that should name a file we read; empty when it does.
std::string ReadableFileProblem(const std::string& path) {
    std::error_code error;
    // This overload returns a status where the other would throw. It follows symbolic links, so a
    // link to a regular file is accepted.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "an existing file (there is nothing there)";
    if (!fs::is_regular_file(status)) return "a file (this is a folder or a device)";
    return {};
}

std::string ApplyInput(CommandLine& c, const std::string& path) {
    if (std::string problem = ReadableFileProblem(path); !problem.empty()) return problem;
    c.engine.device.inputScript = path;
    return {};
}

std::string ApplyCamera(CommandLine& c, const std::string& path) {
    if (std::string problem = ReadableFileProblem(path); !problem.empty()) return problem;
    // The picture is decoded only to prove that it can be, and the result is dropped; just the
    // path is kept. The file check comes first so that a missing file gets the more exact message.
    if (!engine::ImageFile::Load(path)) return "a PNG or JPEG picture that can be read";
    c.engine.device.cameraPicture = path;
    return {};
}

std::string ApplyRuntimeDir(CommandLine& c, const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error)) return "an existing folder (there is none there)";
    c.engine.runtimeDir = path;
    return {};
}

std::string ApplyDataDir(CommandLine& c, const std::string& path) {
    std::error_code error;
    // Unlike the runtime folder, this one need not exist yet: only a path already taken by
    // something other than a folder is refused.
    if (fs::exists(path, error) && !fs::is_directory(path, error)) return "a folder (this is a file)";
    c.engine.dataDir = path;
    return {};
}

// Makes the function for an option that accepts any text. The member pointer reaches only strings
// held directly in CommandLine, so those nested in the engine's options need a function of their
// own.
Apply Text(std::string CommandLine::*field) {
    return [field](CommandLine& c, const std::string& v) {
        c.*field = v;
        return std::string();
    };
}

// Fits a plain setter to the table's function type. The value is ignored, as Parse passes an empty
// one for a switch, and the result always means success.
Apply Switch(std::function<void(CommandLine&)> set) {
    return [set = std::move(set)](CommandLine& c, const std::string&) {
        set(c);
        return std::string();
    };
}

// The table is built on the first call and then kept, so the row pointers Find returns stay valid.
// Row order is the order of the help text.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", "", "show this list and exit", Switch([](CommandLine& c) { c.help = true; })},
        {"--verbose", "", "print the log's debug lines too (the developer log, the game's traces)",
         Switch([](CommandLine& c) { c.verbose = true; })},
        {"--scene", "NAME|FILE", "the scene to run: a name in the scenes folder or a scene file (default woolgame)",
         Text(&CommandLine::scene)},
        {"--headless", "", "run without a window or sound device, at a fixed step",
         Switch([](CommandLine& c) { c.engine.headless = true; })},
        {"--frames", "N", "stop after N frames (headless default 600)", ApplyFrames},
        {"--dt", "SECONDS", "length of each frame (headless default 1/60; in a window, a fixed step in place of real time)", ApplyFrameSeconds},
        {"--paced", "", "headless: each frame also lasts its length in real time (for a server or program to answer)",
         Switch([](CommandLine& c) { c.paced = true; })},
        {"--seed", "N", "seed of the random numbers (default 12345)", ApplySeed},
        {"--data-dir", "DIR", "keep saved files, preferences and the cache under DIR", ApplyDataDir},
        {"--runtime-dir", "DIR", "read resources, streaming assets and scenes from DIR", ApplyRuntimeDir},
        {"--platform", "NAME", "act as desktop, android, ios or editor", ApplyPlatform},
        {"--editor", "", "same as --platform editor",
         Switch([](CommandLine& c) { c.engine.platform = engine::Platform::Editor; })},
        {"--language", "NAME", "the system language by name (English, French, ...) instead of the locale's",
         ApplyLanguage},
        {"--size", "WxH", "the screen's size in pixels (headless frame buffer or window), e.g. 1080x1920", ApplySize},
        {"--screenshot", "FILE", "write the last frame to FILE (PNG)", Text(&CommandLine::screenshot)},
        {"--input", "FILE", "play scripted input from FILE (see README)", ApplyInput},
        {"--camera", "FILE", "use the picture in FILE (PNG or JPEG) as the front camera", ApplyCamera},
        {"--deny-camera", "", "refuse the camera permission",
         Switch([](CommandLine& c) { c.engine.device.denyCamera = true; })},
        {"--lang", "CODE", "the device's language code (default from the locale, e.g. en)",
         [](CommandLine& c, const std::string& v) { return ApplyCode(c.engine.device.languageCode, v); }},
        {"--country", "CODE", "the device's country code (default from the locale, e.g. US)",
         [](CommandLine& c, const std::string& v) { return ApplyCode(c.engine.device.countryCode, v); }},
        {"--network", "none|carrier|lan", "the network reachability to report instead of the machine's",
         ApplyNetwork},
        {"--renderer", "auto|gl|software",
         "draw frames through OpenGL or on the processor (auto: on the processor when OpenGL is a software rasteriser)",
         ApplyRenderer},
    };
    return options;
}

// The whole name must match, so "--frames=10" and shortened names are unknown. Returns null when
// no row fits.
const Option* Find(const std::string& name) {
    for (const Option& option : Options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

// The error text is written only on failure, so the caller passes it in empty. When it comes back
// filled, the result holds just what was applied up to then. A later option overrides an earlier
// one: "--editor --platform ios" ends as ios.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    c.engine.product = {WOOL_PRODUCT_NAME, WOOL_PRODUCT_VERSION, WOOL_DATA_FOLDER};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = Find(args[i]);
        if (!option) {
            error = "unknown option '" + args[i] + "' (see --help)";
            return c;
        }
        std::string value;
        if (!option->argument.empty()) {
            if (i + 1 >= args.size()) {
                error = option->name + " needs " + option->argument;
                return c;
            }
            // The next argument is taken whatever it looks like, and the extra step keeps the loop
            // from reading it as an option. So "--frames -5" reaches ApplyFrames and is answered
            // with the allowed range.
            value = args[++i];
        }
        if (const std::string expected = option->apply(c, value); !expected.empty()) {
            error = "bad value '" + value + "' for " + option->name + ": expected " + expected;
            return c;
        }
    }
    return c;
}

std::string CommandLine::HelpText() {
    // Built by appending: gcc 12 misreads inlined chains of + on strings at -O2 as copies out
    // of bounds (-Warray-bounds).
    std::string text = "usage: woolgame [options]\n\n" WOOL_PRODUCT_NAME " " WOOL_PRODUCT_VERSION
                       ": a children's wool-styling game. Photograph your face, pick a woolly head and\n"
                       "groom its wool with clippers, scissors, comb, grower, shampoo and dye. It opens a\n"
                       "window; with --headless it runs a number of frames without one (for tests and demos).\n\n";
    for (const Option& o : Options()) {
        const std::size_t start = text.size();
        text += "  ";
        text += o.name;
        if (!o.argument.empty()) text.append(" ").append(o.argument);
        // Help starts 26 characters into the line, or two spaces after a longer entry. "  --seed
        // N" is 10 characters and is padded to 26; "  --network none|carrier|lan" is 28, so its
        // help starts at 30.
        text.resize(std::max<std::size_t>(text.size() + 2, start + 26), ' ');
        text.append(o.help).append("\n");
    }
    return text;
}
