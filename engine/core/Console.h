// The one log of the program: every line the engine, the library's developer log and the game
// write comes here with its severity, one line each, to standard error. Errors, warnings and
// information print; debug lines print only when asked (SetVerbose: the program's --verbose).
// Only a program that must stay quiet (a fuzz target) turns the echo off altogether. Listeners (AddSink) see every line whatever prints.
// Tests capture it with ConsoleCapture to read what was said.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Console {
public:
    static void LogDebug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Adds a listener that sees every line; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether lines go to standard error at all (on by default).
    static void SetEcho(bool echo);
    // Whether debug lines go to standard error too (off by default).
    static void SetVerbose(bool verbose);
    static bool verbose();
};

// Records the console's lines while it lives (and still echoes them): those that print by
// default, and the debug lines too when asked.
class ConsoleCapture {
public:
    enum class Debug { Left, Kept };
    explicit ConsoleCapture(Debug debug = Debug::Left);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // Lines whose text contains the fragment.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    std::string All() const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine
