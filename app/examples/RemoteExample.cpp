/*
 * Shows a page of picture slots filled from a web server that the component itself owns. Start
 * builds the widgets, starts the server, points the image library at it and then creates the
 * updater, which hands its JSON to ShowData. Update rewrites the status line every frame from the
 * state of the slots.
 */
#include "app/examples/RemoteExample.h"

#include "app/examples/ExampleServer.h"
#include "app/examples/ExampleWidgets.h"
#include "app/examples/RemoteExampleData.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/web/WebRequest.h"
#include "lib/remote/Images.h"
#include "lib/remote/Updater.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISprite.h"
#include "ui/widgets/UITexture.h"

namespace examples {

REGISTER_COMPONENT(RemoteExample) {}

namespace {
// Has the same two keys as the server's own data but lists no pictures, so showing it changes the
// title and leaves the slots alone.
constexpr const char* kDefaultData = R"({"title": "Shipped default data", "images": []})";
const engine::Vector2 kPlaceholderSize{300, 300};  // virtual pixels
constexpr float kColumnSpacing = 340;
constexpr float kRowSpacing = 340;
const engine::Color kInk{0.15f, 0.2f, 0.3f, 1};
}  // namespace

// Defined here, where ExampleServer and lib::Updater are complete types, which owning pointers
// need to destroy them.
RemoteExample::RemoteExample() = default;
RemoteExample::~RemoteExample() = default;

void RemoteExample::Start() {
    engine::Transform* page = transform();
    MakeBox(page, "Backdrop", {0, 0}, {1080, 1920}, {0.87f, 0.91f, 0.95f, 1}, 0);
    title_ = MakeLabel(page, "Title", "", {0, 760}, {1000, 200}, 64, kInk, 1);
    for (int i = 0; i < ExampleServer::kPictures; ++i) {
        // Three columns at -340, 0 and 340. The row uses whole division: i = 4 gives x = 0 and y =
        // 360 - 340 = 20.
        const float x = (static_cast<float>(i % 3) - 1.0f) * kColumnSpacing;
        const float y = 360 - static_cast<float>(i / 3) * kRowSpacing;
        // The frame is 16 larger than the slot and one depth below it, so an edge of 8 shows all
        // round.
        MakeBox(page, "Frame " + std::to_string(i + 1), {x, y}, kPlaceholderSize + engine::Vector2{16, 16},
                {0.4f, 0.45f, 0.55f, 1}, 1);
        engine::GameObject* holder = engine::GameObject::Create("Placeholder " + std::to_string(i + 1), page);
        holder->SetLayer(page->gameObject()->layer());
        holder->transform()->SetLocalPosition({x, y, 0});
        auto* placeholder = holder->AddComponent<ui::UITexture>();
        placeholder->SetDimensions(static_cast<int>(kPlaceholderSize.x), static_cast<int>(kPlaceholderSize.y));
        placeholder->color = {0.75f, 0.78f, 0.82f, 1};
        placeholder->depth = 2;
        placeholders_.push_back(placeholder);
    }
    status_ = MakeLabel(page, "Status", "", {0, -600}, {1000, 300}, 44, kInk, 1);

    server_ = std::make_unique<ExampleServer>();
    // Without a port the page stays up with an empty title, and no updater is made.
    if (!server_->Start()) return;
    lib::Images::Init();
    // The ids in the data look like "sheep/1.png", which under this base match the server's
    // picture route. It is set before the updater exists, because the updater's callback asks for
    // pictures.
    lib::Images::SetBaseURL(server_->Url("/img/"));
    updater_ = std::make_unique<lib::Updater>("example", server_->Url("/data.json"), kDefaultData,
                                              [this](const nlohmann::json& data) { ShowData(data); },
                                              true, std::nullopt, false, nullptr, &RemoteExampleData::Problem);
}

void RemoteExample::ShowData(const nlohmann::json& json) {
    if (!title_) return;
    const RemoteExampleData data = RemoteExampleData::From(json);
    title_->text = data.title;
    // Stops at the shorter list: surplus ids are ignored, and slots without an id stay as they
    // are.
    for (std::size_t i = 0; i < data.images.size() && i < placeholders_.size(); ++i) {
        const std::string& id = data.images[i];
        // Registering only unknown ids lets the same data be shown again.
        if (!lib::Images::GetInfo(id)) lib::Images::Register(id);
        lib::Images::Replace(placeholders_[i], id);
    }
}

void RemoteExample::Update() {
    if (!status_) return;
    int shown = 0;
    // A disabled placeholder counts as one whose picture has taken its place.
    for (ui::UITexture* placeholder : placeholders_) shown += placeholder->enabled() ? 0 : 1;
    status_->text = "Pictures shown: " + std::to_string(shown) + " of " + std::to_string(placeholders_.size()) +
                    "\nWeb requests so far: " + std::to_string(engine::WebRequest::requestsMade());
}

// The updater goes first: nothing may call it once its server has gone.
void RemoteExample::OnDestroy() {
    updater_.reset();
    server_.reset();
}

}  // namespace examples
