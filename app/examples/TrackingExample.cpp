/*
 * Builds the page before starting the server, so the labels and buttons are there even if the
 * server fails to start. Taps and the opening page view go into the static lib::Tracking; Update
 * takes the hits the server has collected, keeps the latest in received_ and rewrites the label
 * from them.
 */
#include "app/examples/TrackingExample.h"

#include "app/examples/ExampleServer.h"
#include "app/examples/ExampleWidgets.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "lib/tracking/Tracking.h"
#include "ui/widgets/UILabel.h"

namespace examples {

REGISTER_COMPONENT(TrackingExample) {}

namespace {
const engine::Vector2 kButtonSize{440, 200};  // virtual pixels
const engine::Color kInk{0.2f, 0.15f, 0.3f, 1};
}  // namespace

TrackingExample::TrackingExample() = default;
TrackingExample::~TrackingExample() = default;

void TrackingExample::Start() {
    engine::Transform* page = transform();
    MakeBox(page, "Backdrop", {0, 0}, {1080, 1920}, {0.93f, 0.9f, 0.96f, 1}, 0);
    MakeLabel(page, "Title", "Tracking to 127.0.0.1", {0, 800}, {1000, 140}, 72, kInk, 1);
    MakeButton(page, "Page view", "Page view", {-250, 560}, kButtonSize, {0.7f, 0.8f, 1, 1},
               [] { lib::Tracking::LogPage("Map"); });
    MakeButton(page, "Event", "Event", {250, 560}, kButtonSize, {1, 0.8f, 0.6f, 1}, [this] {
        // Counted up before the call, so the first tap reports 1, the second 2.
        lib::Tracking::LogEvent(lib::Tracking::page(), "Button", "Tap", "wool", ++events_);
    });
    list_ = MakeLabel(page, "Received", "", {0, -200}, {1000, 1100}, 34, kInk, 1);

    server_ = std::make_unique<ExampleServer>();
    if (!server_->Start()) return;
    // Both addresses are set before Init and the first LogPage, so that tracking starts out
    // pointed at this server.
    lib::Tracking::analyticsURL = server_->Url("");
    lib::Tracking::makerURL = server_->Url("");
    lib::Tracking::Init("UA-0000-1", "example.test", false, true, true);
    lib::Tracking::UseKestrelpineTracking("WoolExample");
    lib::Tracking::LogPage("Title");
}

void TrackingExample::Update() {
    if (!server_ || !list_) return;
    for (std::string& hit : server_->TakeTrackingHits()) {
        received_.push_back(std::move(hit));
        // One line out for each line in beyond nine: the tenth hit drops the first, and the newest
        // stays at the bottom.
        if (received_.size() > kLinesShown) received_.pop_front();
    }
    std::string text = "Received by the server (" + std::to_string(lib::Tracking::requestQueue().size()) + " waiting):";
    for (const std::string& line : received_) text += "\n" + line;
    list_->text = text;
}

}  // namespace examples
