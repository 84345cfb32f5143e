// The remote content example ("--scene remote_example"): it starts a small web server of its
// own on 127.0.0.1 (any free port), then an Updater shows the shipped default data at once and
// the data fetched from that server a moment later, and Images downloads the pictures the data
// names, three at a time, into placeholders fitted to their size. The line at the bottom
// counts the program's web requests.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace lib {
class Updater;
}

namespace ui {
class UILabel;
class UITexture;
}  // namespace ui

namespace examples {

class ExampleServer;

class RemoteExample final : public engine::Component {
public:
    RemoteExample();
    ~RemoteExample() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowData(const nlohmann::json& json);

    std::unique_ptr<ExampleServer> server_;
    std::unique_ptr<lib::Updater> updater_;
    std::vector<ui::UITexture*> placeholders_;
    ui::UILabel* title_ = nullptr;
    ui::UILabel* status_ = nullptr;
};

}  // namespace examples
