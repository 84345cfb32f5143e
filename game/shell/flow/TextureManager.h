// A big picture on a page that is in memory only while its page shows: loaded from the
// resources folder by name when the page is shown (with the language suffix when the picture
// carries words), and released, with the shared blank texture put in its place, when the page
// is hidden. It shows through a UI texture widget on its object, or else through the main
// texture of its renderer's material. The avatar heads' pictures carry one too, driven by the
// avatar selector instead of a page.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UITexture.h"

namespace game {

class PageManager;

class TextureManager final : public engine::Component {
public:
    std::string assetName;  // resource path without language suffix
    bool localize = false;  // append GameManager.languageExtension ("_French") to assetName
    bool keepAlways = false;  // once loaded, never released
    engine::Ref<PageManager> pageManager;  // the page to register with; empty: driven by someone else
    engine::Ref<ui::UITexture> UITex;      // the widget on this object, found at creation; empty with a renderer

    void Awake() override;
    void Start() override;

    // Loads the picture when showing and it is not loaded; releases it when hiding.
    void Load(bool show);
    // The widget keeps its height and takes the picture's aspect; a renderer's object takes
    // a whole-number x scale of the picture's aspect times its y scale.
    void FixAspectRatio();

    // Counts as not loaded while empty or the blank texture.
    bool loaded() const;
    std::shared_ptr<engine::Texture> texture() const;

private:
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    std::string loadedPath_;  // the resource the texture came from, to release it by
};

}  // namespace game
