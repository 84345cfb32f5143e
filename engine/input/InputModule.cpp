/*
 * Translates SDL events into the engine's own keys, buttons, finger ids and screen pixels, and
 * queues them in the InputState that readers share. Events reach OnEvent through a listener held
 * from construction to destruction. BeginFrame then adds the script lines that are due, or the
 * motion sensor's reading when there is no script, and has the state apply the queue.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/device/MotionSensor.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

ENGINE_MODULE(InputModule, 100);

namespace {

// The three range cases rely on KeyCode listing letters, digits and function keys without gaps in
// SDL's order: SDLK_c is 2 past SDLK_a, so it gives KeyCode::C. An unlisted key gives None, which
// OnEvent drops.
KeyCode KeyFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back button
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;  // the context-menu key of a desktop keyboard
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_SLASH:
        case SDLK_KP_DIVIDE: return KeyCode::Slash;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        default: return KeyCode::None;
    }
}

// SDL counts left, middle, right, while the engine has secondary before middle, so the numbers
// can't just be shifted. Other buttons give -1 and are ignored.
int ButtonFromSdl(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// A point in a window's coordinates (origin top left, window units) in screen pixels
// (origin bottom left), allowing for a drawable larger than the window (high density).
Vector2 ScreenPoint(std::uint32_t windowId, float x, float y) {
    int w = Screen::width();
    int h = Screen::height();
    // For an unknown window w and h keep the screen's size, so the scale is 1. With an 800x600
    // window on a 1600x1200 drawable, (100, 50) becomes (200, 1100).
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(Screen::width()) / w : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::height()) / h : 1.0f;
    return {x * sx, Screen::height() - y * sy};
}

// Touch positions arrive as fractions of the window, origin top left.
Vector2 TouchPoint(const SDL_TouchFingerEvent& f) {
    return {f.x * Screen::width(), (1.0f - f.y) * Screen::height()};
}

}  // namespace

InputModule::InputModule(Engine& engine) : engine_(engine) {
    if (const std::string& file = engine.options().device.inputScript; !file.empty()) {
        // If the file can't be read, script_ stays empty and BeginFrame goes on using the motion
        // sensor.
        script_ = InputScript::Load(file);
    }
    // The callback captures this, so the destructor has to remove it before the module is gone.
    listener_ = PlatformEvents::AddListener([this](const SDL_Event& e) { OnEvent(e); });
}

InputModule::~InputModule() { PlatformEvents::RemoveListener(listener_); }

InputModule* InputModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<InputModule>() : nullptr;
}

// Script lines are fed before state_.BeginFrame() applies the queue, so they count in the very
// frame they name; fed afterwards they would show one frame late. With a script the sensor isn't
// read, so it can't overwrite the script's accel values.
void InputModule::BeginFrame() {
    if (script_) {
        script_->FeedDue(engine_.time().frameCount, engine_.time().unscaledTime, state_);
    } else if (const std::optional<Vector3> tilt = MotionSensor::Read()) {
        state_.SetAcceleration(*tilt);
    }
    state_.BeginFrame();
}

// Gives a finger its small id. A known finger keeps the one it has; an unknown one gets the lowest
// free id if begin is true, else -1. With ids 0 and 1 in use, lifting the first finger frees 0 for
// the next to land.
int InputModule::FingerFor(long long sdlFinger, bool begin) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!begin) return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void InputModule::ForgetFinger(long long sdlFinger) { fingers_.erase(sdlFinger); }

void InputModule::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down events while a key is held; letting them through would queue
            // further presses for a single one.
            if (e.key.repeat) break;
            if (KeyCode key = KeyFromSdl(e.key.keysym.sym); key != KeyCode::None) {
                e.type == SDL_KEYDOWN ? state_.KeyDown(key) : state_.KeyUp(key);
            }
            break;
        // SDL also reports a finger as the mouse; the finger's own events already count it,
        // and a button pressed by both would act twice (a switch would not switch).
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) state_.MouseMove(ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (int button = ButtonFromSdl(e.button.button); button >= 0) {
                // Queued ahead of the button, so the position is already that of the click when
                // both apply.
                state_.MouseMove(ScreenPoint(e.button.windowID, e.button.x, e.button.y));
                e.type == SDL_MOUSEBUTTONDOWN ? state_.MouseButtonDown(button) : state_.MouseButtonUp(button);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its steps negated; multiplying by -1 turns a y of -1 back
            // into 1.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state_.MouseWheel(Vector2{e.wheel.preciseX, e.wheel.preciseY} * sign);
            break;
        }
        case SDL_FINGERDOWN: state_.TouchDown(FingerFor(e.tfinger.fingerId, true), TouchPoint(e.tfinger)); break;
        case SDL_FINGERMOTION:
            if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0) state_.TouchMove(id, TouchPoint(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0) state_.TouchUp(id, TouchPoint(e.tfinger));
            // Must follow the lookup above: with the entry erased first, FingerFor would return -1
            // and the touch would never end.
            ForgetFinger(e.tfinger.fingerId);
            break;
        default: break;
    }
}

}  // namespace engine
