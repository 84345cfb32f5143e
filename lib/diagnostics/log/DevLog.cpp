/*
 * Joins a call's values into one line and routes it by play mode and by the receiver, the one
 * piece of state here.
 */
#include "lib/diagnostics/log/DevLog.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/core/Console.h"

namespace lib {

namespace {
// Null before dynamic initialisation begins, so a receiver registered by another file's static
// initialiser is not overwritten.
DevLog::Receiver receiver = nullptr;

// The engine's presence is tested first, so isPlaying is asked only when there is one.
bool InPlayMode() { return engine::Engine::HasCurrent() && engine::Application::isPlaying(); }
}  // namespace

std::string DevLog::Join(const std::vector<std::string>& texts) {
    std::string message;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) message += ", ";
        message += texts[i];
    }
    return message;
}

void DevLog::Write(std::string_view message) {
    if (!InPlayMode() || !receiver) {
        engine::Console::Log(std::string(message));
        return;
    }
    receiver(message);
    engine::Console::LogDebug(message);
}

void DevLog::SetReceiver(Receiver r) { receiver = r; }

}  // namespace lib
