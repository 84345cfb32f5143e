#include "app/CommandLine.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

struct Option {
    std::string name;
    std::string argument;  // empty: a switch
    std::string help;
    std::function<bool(CommandLine&, const std::string&)> apply;
};

bool ToInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// "WxH" with both positive, e.g. "1080x1920".
bool ToSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && ToInt(text.substr(0, x), width) && ToInt(text.substr(x + 1), height) &&
           width > 0 && height > 0;
}

bool ToFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

// Options the engine's modules read for themselves (camera picture, scripted input, ...)
// are passed through in EngineOptions::arguments.
bool PassThrough(CommandLine& c, const std::string& name, const std::string& value) {
    c.engine.arguments.push_back(name);
    if (!value.empty()) c.engine.arguments.push_back(value);
    return true;
}

const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", "", "show this list and exit", [](CommandLine& c, const std::string&) { return c.help = true; }},
        {"--scene", "NAME|FILE", "the scene to run: a name in the scenes folder or a scene file (default woolgame)",
         [](CommandLine& c, const std::string& v) { c.scene = v; return true; }},
        {"--headless", "", "run without a window or sound device, at a fixed step",
         [](CommandLine& c, const std::string&) { return c.engine.headless = true; }},
        {"--frames", "N", "headless: stop after N frames",
         [](CommandLine& c, const std::string& v) { return ToInt(v, c.frames) && c.frames >= 0; }},
        {"--dt", "SECONDS", "headless: length of each frame (default 1/60)",
         [](CommandLine& c, const std::string& v) { return ToFloat(v, c.dt) && c.dt > 0.0f; }},
        {"--seed", "N", "seed of the random numbers (default 12345)",
         [](CommandLine& c, const std::string& v) {
             int seed = 0;
             if (!ToInt(v, seed)) return false;
             c.engine.seed = static_cast<std::uint32_t>(seed);
             return true;
         }},
        {"--data-dir", "DIR", "keep saved files, preferences and the cache under DIR",
         [](CommandLine& c, const std::string& v) { c.engine.dataDir = v; return true; }},
        {"--runtime-dir", "DIR", "read resources, streaming assets and scenes from DIR",
         [](CommandLine& c, const std::string& v) { c.engine.runtimeDir = v; return true; }},
        {"--platform", "NAME", "act as desktop, android, ios or editor",
         [](CommandLine& c, const std::string& v) {
             static const std::map<std::string, engine::Platform> names = {
                 {"desktop", engine::Platform::Desktop}, {"android", engine::Platform::Android},
                 {"ios", engine::Platform::IPhonePlayer}, {"editor", engine::Platform::Editor}};
             auto it = names.find(v);
             if (it == names.end()) return false;
             c.engine.platform = it->second;
             return true;
         }},
        {"--editor", "", "same as --platform editor",
         [](CommandLine& c, const std::string&) {
             c.engine.platform = engine::Platform::Editor;
             return true;
         }},
        {"--language", "NAME", "the system language by name (English, French, ...) instead of the locale's",
         [](CommandLine& c, const std::string& v) { c.language = v; return true; }},
        {"--size", "WxH", "the screen's size in pixels (headless frame buffer or window), e.g. 1080x1920",
         [](CommandLine& c, const std::string& v) { return ToSize(v, c.screenWidth, c.screenHeight); }},
        {"--screenshot", "FILE", "write the last frame to FILE (PNG)",
         [](CommandLine& c, const std::string& v) { c.screenshot = v; return true; }},
        {"--input", "FILE", "headless: play scripted input from FILE (see README)",
         [](CommandLine& c, const std::string& v) { return PassThrough(c, "--input", v); }},
        {"--camera", "FILE", "use the picture in FILE as the front camera",
         [](CommandLine& c, const std::string& v) { return PassThrough(c, "--camera", v); }},
        {"--deny-camera", "", "refuse the camera permission (for tests)",
         [](CommandLine& c, const std::string&) { return PassThrough(c, "--deny-camera", ""); }},
        {"--lang", "CODE", "the device's language code (default from the locale, e.g. en)",
         [](CommandLine& c, const std::string& v) { return PassThrough(c, "--lang", v); }},
        {"--country", "CODE", "the device's country code (default from the locale, e.g. US)",
         [](CommandLine& c, const std::string& v) { return PassThrough(c, "--country", v); }},
        {"--network", "none|carrier|lan", "the network reachability to report instead of the machine's",
         [](CommandLine& c, const std::string& v) { return PassThrough(c, "--network", v); }},
    };
    return options;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = nullptr;
        for (const Option& o : Options()) {
            if (o.name == args[i]) option = &o;
        }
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
            value = args[++i];
        }
        if (!option->apply(c, value)) {
            error = "bad value '" + value + "' for " + option->name;
            return c;
        }
    }
    return c;
}

std::string CommandLine::HelpText() {
    std::string text = "usage: woolgame [options]\n\n";
    for (const Option& o : Options()) {
        std::string left = "  " + o.name + (o.argument.empty() ? "" : " " + o.argument);
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + o.help + "\n";
    }
    return text;
}
