// The library's process-wide event bus. An event type is a plain string matched exactly;
// anybody may listen to a type with a plain handler (no arguments) or a payload handler
// (one untyped value), and anybody may send a type. The library's services get their
// per-frame tick, scene-change, resize, application and back-key notices here instead of
// keeping components of their own: the driver component (EventsComponent) on the persistent
// object "EventsRuntime" turns the engine's callbacks into sends.
//
// A send walks a snapshot of the type's registrations: handlers added during the walk wait
// for the next send, handlers removed during it are still called by this one. Handlers may
// listen, forget and send (also the same type) while a send runs. Each type's list is shared
// copy-on-write, so a send costs one lookup and no copy of the list: a list replaced while a
// send walks it is kept until the outermost send ends.
//
// Registrations made with autoCleanup belong to the current scene: ForgetAll(), which the
// scene transitions call before loading a scene, removes them and keeps the others.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/events/Callback.h"
#include "lib/platform/objects/RuntimeObject.h"

namespace engine {
class GameObject;
}

namespace lib {

class EventsComponent;

using Action = Callback<>;
using PayloadAction = Callback<const std::any&>;

// One registration on the bus; built once, never changed.
struct EventAction {
    EventAction(Action action_, PayloadAction payloadAction_, bool autoCleanup_)
        : action(std::move(action_)), payloadAction(std::move(payloadAction_)), autoCleanup(autoCleanup_) {}
    Action action;                // may be empty
    PayloadAction payloadAction;  // may be empty
    bool autoCleanup;             // removed by ForgetAll
};

class Events {
public:
    static constexpr std::string_view EVENT_UPDATE = "events_update";
    static constexpr std::string_view EVENT_FIXED_UPDATE = "events_fixed_update";
    static constexpr std::string_view EVENT_LATE_UPDATE = "events_late_update";  // payload: frame (int)
    static constexpr std::string_view EVENT_END_OF_FRAME = "events_end_of_frame";
    static constexpr std::string_view EVENT_SCENE_CHANGED = "events_scene_changed";
    static constexpr std::string_view EVENT_RESIZE_FIRST = "resize_first";
    static constexpr std::string_view EVENT_RESIZE = "resize";
    static constexpr std::string_view EVENT_RESIZE_LATE = "resize_late";
    static constexpr std::string_view EVENT_RESIZE_NEXT_FRAME = "resize_next_frame";
    static constexpr std::string_view EVENT_APP_PAUSE = "events_application_pause";
    static constexpr std::string_view EVENT_APP_RESUME = "events_application_resume";
    static constexpr std::string_view EVENT_APP_FOCUS = "events_application_focus";
    static constexpr std::string_view EVENT_APP_DEFOCUS = "events_application_defocus";
    static constexpr std::string_view EVENT_APP_QUIT = "events_application_quit";
    static constexpr std::string_view EVENT_UI_BACK = "events_ui_back";
    static constexpr std::string_view EVENT_UI_DOUBLE_BACK = "events_ui_double_back";
    static constexpr std::string_view EVENT_UI_SETTINGS = "events_ui_settings";

    static constexpr std::string_view RUNTIME_NAME = "EventsRuntime";

    static inline bool initialised = false;

    static void Listen(std::string_view eventType, const Action& handler, bool autoCleanup);
    static void Listen(std::string_view eventType, const PayloadAction& payloadHandler, bool autoCleanup);
    static void Listen(std::string_view eventType, const Action& handler, const PayloadAction& payloadHandler,
                       bool autoCleanup);

    static void Forget(std::string_view eventType, const Action& handler);
    static void Forget(std::string_view eventType, const PayloadAction& payloadHandler);
    static void Forget(std::string_view eventType, const Action& handler, const PayloadAction& payloadHandler);

    // Removes the autoCleanup registrations of the type, or of every type.
    static void ForgetAll(std::string_view eventType);
    static void ForgetAll();
    // Removes every registration of the type; without a type, starts the bus afresh.
    static void ForceForgetAll(std::string_view eventType);
    static void ForceForgetAll();

    static void Send(std::string_view eventType);
    static void Send(std::string_view eventType, const std::any& payload);

    // The listener report, to the developer log; verbose adds a line per handler.
    static void Report();
    static void Report(bool verbose);

    static void Init();
    static void EventsOnSceneChanged();

    static engine::GameObject* runtime();
    static EventsComponent* component();

    // Back to the first state (no registrations, not initialised), for a fresh engine.
    static void Reset();

private:
    using List = std::vector<EventAction>;
    using SharedList = std::shared_ptr<const List>;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    static void EnsureInit();
    // The type's list, or nullptr when nobody ever listened to it.
    static SharedList* Find(std::string_view eventType);
    static void ReportHandlers(const EventAction& registration);
    // Puts a new list in place, keeping the old one while a send may still walk it.
    static void Replace(SharedList& list, SharedList updated);
    struct SendScope {
        SendScope();
        ~SendScope();
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;
    };

    static inline std::unordered_map<std::string, SharedList, StringHash, std::equal_to<>> actions;
    static inline std::vector<std::string> typeOrder;  // types in order of first listening
    struct LookupSlot {
        std::string_view type;  // the map's own key
        SharedList* list = nullptr;
    };
    static std::array<LookupSlot, 16> lookupCache;  // recent types by the address of their text
    static inline int sendDepth = 0;                    // sends under way (handlers may send)
    static inline std::vector<SharedList> retired;      // lists replaced during a send
    static RuntimeObject<EventsComponent> runtime_;
};

}  // namespace lib
