/*
 * Swaps one picture in and out of memory as Load is called with true or false. Awake finds the
 * widget and registers with the page, if one is set, whose ShowPage then drives Load. Whether a
 * picture is loaded is read from the texture in place, compared with the shared blank one, and not
 * kept as a flag.
 */
#include "game/shell/flow/TextureManager.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/PageManager.h"

namespace game {

REGISTER_COMPONENT(TextureManager) {
    d.Field("assetName", &TextureManager::assetName);
    d.Field("localize", &TextureManager::localize);
    d.Field("keepAlways", &TextureManager::keepAlways);
    d.Field("pageManager", &TextureManager::pageManager);
    d.Operation("Load", &TextureManager::Load);
    d.Operation("FixAspectRatio", &TextureManager::FixAspectRatio);
}

namespace {
// Null without a GameManager; loaded() then counts whatever texture is in place as loaded.
std::shared_ptr<engine::Texture> Blank() {
    return GameManager::sInst ? GameManager::sInst->blankTexture : nullptr;
}
}  // namespace

void TextureManager::Awake() {
    UITex = GetComponent<ui::UITexture>();
    if (pageManager) pageManager->RegisterTexture(this);
}

void TextureManager::Start() { SetTexture(Blank()); }

std::shared_ptr<engine::Texture> TextureManager::texture() const {
    if (UITex) return UITex->mainTexture;
    const auto* renderer = GetComponent<engine::Renderer>();
    return renderer ? renderer->drawingMaterial().mainTexture : nullptr;
}

void TextureManager::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (UITex) {
        UITex->mainTexture = std::move(texture);
    } else if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->material().mainTexture = std::move(texture);
    }
}

bool TextureManager::loaded() const {
    const auto current = texture();
    // Compares pointers, not pixels, so Blank() has to return the same texture object each time.
    return current && current != Blank();
}

void TextureManager::Load(bool show) {
    const std::string path = assetName + (localize && GameManager::sInst ? GameManager::sInst->languageExtension : "");
    if (show && !loaded()) {
        if (!UITex) Global::DebugLog("Loading: " + assetName);
        auto picture = engine::Resources::Load<engine::Texture>(path, /*quiet=*/true);
        if (!picture) {
            // The load itself is asked to be quiet, so this message is what names the object
            // concerned.
            Global::DebugLogError("Failed to load texture (" + assetName + ") to: " + gameObject()->name());
        }
        // After a failed load the path is empty and the texture null, so loaded() stays false and
        // the next show tries again.
        loadedPath_ = picture ? path : "";
        SetTexture(std::move(picture));
        if (loaded()) FixAspectRatio();
    }
    if (!show && !keepAlways && loaded()) {
        // Uses the path recorded at loading, since languageExtension may have changed and `path`
        // could now name another resource. An empty record means the texture did not come from
        // Load, so it is only replaced by the blank one.
        if (!loadedPath_.empty()) engine::Resources::Unload(loadedPath_);
        loadedPath_.clear();
        SetTexture(Blank());
    }
}

void TextureManager::FixAspectRatio() {
    const auto picture = texture();
    if (UITex) {
        if (!picture) return;
        // Dividing as floats keeps the fraction, and the cast then drops what is left of it: a 500
        // x 300 picture on a widget 100 high gives 166.
        const int width = static_cast<int>(static_cast<float>(picture->width()) / static_cast<float>(picture->height()) *
                                           static_cast<float>(UITex->height));
        Global::DebugLog("Size: " + std::to_string(picture->width()) + " x " + std::to_string(picture->height()) +
                         "  hgt: " + std::to_string(UITex->height) + " calc width: " + std::to_string(width));
        UITex->width = width;
        UITex->ResetAndUpdateAnchors();
        return;
    }
    Global::Assert(picture != nullptr, "Failed to find a texture on: " + gameObject()->name());
    if (!picture) return;
    engine::Vector3 scale = transform()->localScale();
    // Not cut to a whole number: a picture scaled below one would get no width at all.
    scale.x = scale.y * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    transform()->SetLocalScale(scale);
}

}  // namespace game
