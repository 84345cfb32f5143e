/*
 * Sends each line to standard error, if the echo and verbose switches allow it, and then to every
 * registered sink regardless of them. One shared state holds the switches and sinks.
 * ConsoleCapture is such a sink for as long as it lives, storing lines for later searching.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct ConsoleState {
    std::map<int, Console::Sink> sinks;
    int nextId = 1;
    bool echo = true;
    bool verbose = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug: ";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

bool Prints(const ConsoleState& state, LogLevel level) {
    return state.echo && (level != LogLevel::Debug || state.verbose);
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
    ConsoleState& state = State();
    if (Prints(state, level)) {
        // The length is passed because a string_view need not end in a NUL.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Copy first: a sink may add or remove sinks while it runs.
    const auto sinks = state.sinks;
    // A sink removed by an earlier one during this call still gets this line, since the copy holds
    // it.
    for (const auto& [id, sink] : sinks) sink(level, text);
}

int Console::AddSink(Sink sink) {
    ConsoleState& state = State();
    // Ids count up from 1 and a removed one is not handed out again.
    const int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Console::RemoveSink(int id) { State().sinks.erase(id); }
void Console::SetEcho(bool echo) { State().echo = echo; }
void Console::SetVerbose(bool verbose) { State().verbose = verbose; }
bool Console::verbose() { return State().verbose; }

// The sink holds this object's address, so the capture must stay where it was built until the
// destructor removes the sink.
ConsoleCapture::ConsoleCapture(Debug debug)
    : id_(Console::AddSink([this, debug](LogLevel level, std::string_view text) {
          if (level != LogLevel::Debug || debug == Debug::Kept) lines_.push_back({level, std::string(text)});
      })) {}

ConsoleCapture::~ConsoleCapture() { Console::RemoveSink(id_); }

int ConsoleCapture::Count(std::string_view fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a fragment found twice in one line adds 1.
    for (const Line& line : lines_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

std::string ConsoleCapture::All() const {
    std::string all;
    for (const Line& line : lines_) all += line.text + "\n";
    return all;
}

}  // namespace engine
