// The tracking example ("--scene tracking_example"): the tracker is started against the
// example's own server on 127.0.0.1 (with the maker's endpoint on), two buttons report a page
// view and an event, and the screen lists each request as the server received it, one at a
// time.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace ui {
class UILabel;
}

namespace examples {

class ExampleServer;

class TrackingExample final : public engine::Component {
public:
    static constexpr std::size_t kLinesShown = 9;

    TrackingExample();
    ~TrackingExample() override;

    void Start() override;
    void Update() override;

private:
    std::unique_ptr<ExampleServer> server_;
    std::deque<std::string> received_;
    ui::UILabel* list_ = nullptr;
    int events_ = 0;
};

}  // namespace examples
