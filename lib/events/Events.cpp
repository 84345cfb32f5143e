#include "lib/events/Events.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ServiceResets.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/EventsComponent.h"

namespace lib {

std::array<Events::LookupSlot, 16> Events::lookupCache{};
RuntimeObject<EventsComponent> Events::runtime_{Events::RUNTIME_NAME};

namespace {
const engine::ServiceResetRegistrar resetEvents("Events", &Events::Reset);

const Action& SceneChangedHandler() {
    static const Action handler = Action::Of(&Events::EventsOnSceneChanged, "EventsOnSceneChanged");
    return handler;
}
}  // namespace

void Events::EnsureInit() { StartOnce(initialised, &Init); }

void Events::Init() {
    for (auto& [type, list] : actions) Replace(list, nullptr);
    actions.clear();
    lookupCache = {};
    typeOrder.clear();
    initialised = true;
    Listen(EVENT_SCENE_CHANGED, SceneChangedHandler(), false);
    EventsOnSceneChanged();
    if (EventsComponent* driver = runtime_.driver()) driver->Init();
}

void Events::EventsOnSceneChanged() {
    EnsureInit();
    runtime_.Attach().ForceResizeEvent();
}

// Per-frame senders pass the same constant text every time, so a small cache slotted by the
// text's address finds their list without hashing it; the text is still compared, so any
// other text (a temporary at a reused address) is looked up properly. Types are never
// removed from the map except by Init, which empties the cache.
Events::SharedList* Events::Find(std::string_view eventType) {
    constexpr int kAlignmentBits = 3;
    LookupSlot& slot =
        lookupCache[(reinterpret_cast<std::uintptr_t>(eventType.data()) >> kAlignmentBits) % lookupCache.size()];
    if (slot.list != nullptr && slot.type == eventType) return slot.list;
    auto it = actions.find(eventType);
    if (it == actions.end()) return nullptr;
    slot = {it->first, &it->second};
    return &it->second;
}

void Events::Listen(std::string_view eventType, const Action& handler, bool autoCleanup) {
    Listen(eventType, handler, PayloadAction{}, autoCleanup);
}

void Events::Listen(std::string_view eventType, const PayloadAction& payloadHandler, bool autoCleanup) {
    Listen(eventType, Action{}, payloadHandler, autoCleanup);
}

void Events::Listen(std::string_view eventType, const Action& handler, const PayloadAction& payloadHandler,
                    bool autoCleanup) {
    EnsureInit();
    SharedList* list = Find(eventType);
    if (list == nullptr) {
        typeOrder.emplace_back(eventType);
        list = &actions.emplace(std::string(eventType), std::make_shared<const List>()).first->second;
    }
    // Listening again with a plain handler moves it to the end; payload handlers may repeat.
    auto updated = std::make_shared<List>(**list);
    if (handler) {
        std::erase_if(*updated, [&](const EventAction& a) { return a.action == handler; });
    }
    updated->emplace_back(handler, payloadHandler, autoCleanup);
    Replace(*list, std::move(updated));
}

void Events::Forget(std::string_view eventType, const Action& handler) { Forget(eventType, handler, PayloadAction{}); }

void Events::Forget(std::string_view eventType, const PayloadAction& payloadHandler) {
    Forget(eventType, Action{}, payloadHandler);
}

void Events::Forget(std::string_view eventType, const Action& handler, const PayloadAction& payloadHandler) {
    EnsureInit();
    SharedList* list = Find(eventType);
    if (list == nullptr) return;
    auto updated = std::make_shared<List>(**list);
    std::erase_if(*updated, [&](const EventAction& a) {
        return (handler && a.action == handler) || (payloadHandler && a.payloadAction == payloadHandler);
    });
    Replace(*list, std::move(updated));
}

void Events::ForgetAll(std::string_view eventType) {
    EnsureInit();
    SharedList* list = Find(eventType);
    if (list == nullptr) return;
    auto updated = std::make_shared<List>(**list);
    std::erase_if(*updated, [](const EventAction& a) { return a.autoCleanup; });
    Replace(*list, std::move(updated));
}

void Events::ForgetAll() {
    EnsureInit();
    for (const std::string& type : typeOrder) ForgetAll(type);
}

void Events::ForceForgetAll(std::string_view eventType) {
    EnsureInit();
    if (SharedList* list = Find(eventType)) Replace(*list, std::make_shared<const List>());
}

void Events::ForceForgetAll() { Init(); }

void Events::Send(std::string_view eventType) { Send(eventType, std::any{}); }

void Events::Send(std::string_view eventType, const std::any& payload) {
    EnsureInit();
    SharedList* list = Find(eventType);
    if (list == nullptr) return;
    // The list as it stands is this send's snapshot: changes made by handlers replace the
    // type's list, and the replaced one is kept (retired) until the outermost send is over.
    const List& snapshot = **list;
    const SendScope scope;
    for (const EventAction& registration : snapshot) {
        if (registration.action) registration.action();
        if (registration.payloadAction) registration.payloadAction(payload);
    }
}

Events::SendScope::SendScope() { ++sendDepth; }

Events::SendScope::~SendScope() {
    if (--sendDepth == 0) retired.clear();
}

void Events::Replace(SharedList& list, SharedList updated) {
    if (sendDepth > 0) retired.push_back(std::move(list));
    list = std::move(updated);
}

void Events::Report() { Report(false); }

void Events::Report(bool verbose) {
    EnsureInit();
    // The report describes the bus as it stood when asked, even if writing it starts the log.
    std::vector<std::pair<std::string, SharedList>> lists;
    std::size_t total = 0;
    for (const std::string& type : typeOrder) {
        lists.emplace_back(type, actions.at(type));
        total += lists.back().second->size();
    }
    DevLog::Log(std::to_string(total) + " active listeners:");
    for (const auto& [type, list] : lists) {
        if (list->empty()) continue;
        DevLog::Log("  " + std::to_string(list->size()) + "x " + type);
        if (!verbose) continue;
        for (const EventAction& registration : *list) ReportHandlers(registration);
    }
}

namespace {
template <class Handler>
std::string HandlerText(const Handler& handler, const char* parameters, bool autoCleanup) {
    std::string text = "(";
    text += handler.HasReceiver() ? handler.ReceiverText() : "static/anonymous";
    text += ").";
    if (!handler.OperationName().empty()) text += handler.OperationName() + parameters;
    if (autoCleanup) text += " [autoCleanup]";
    return text;
}
}  // namespace

// A registration with both handlers reports two lines: the plain handler's, then the same
// line with the payload handler's text added to it.
void Events::ReportHandlers(const EventAction& registration) {
    std::string text = "      ";
    if (registration.action) {
        text += HandlerText(registration.action, "() ", registration.autoCleanup);
        DevLog::Log(text);
    }
    if (registration.payloadAction) {
        text += HandlerText(registration.payloadAction, "(object) ", registration.autoCleanup);
        DevLog::Log(text);
    }
}

engine::GameObject* Events::runtime() {
    EnsureInit();
    return runtime_.object();
}

EventsComponent* Events::component() {
    EnsureInit();
    return runtime_.driver();
}

void Events::Reset() {
    initialised = false;
    sendDepth = 0;
    retired.clear();
    actions.clear();
    lookupCache = {};
    typeOrder.clear();
    runtime_.Reset();
    EventsComponent::frame = 0;
}

}  // namespace lib
