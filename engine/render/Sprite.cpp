/*
 * Builds sprites from picture files and derives their texture coordinates and shape. The
 * registered loader takes the texture from the resource system, starts from the whole picture,
 * lets the sidecar override the settings, then passes them to Create, which clamps the rect and
 * replaces a scale that is not above 0. The shape is worked out on demand and cached.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Reads the optional sidecar "<picture without extension>.sprite.json" into the sprite.
void ReadSidecar(const std::filesystem::path& picture, Sprite& sprite) {
    std::filesystem::path sidecar = picture;
    sidecar.replace_extension(".sprite.json");
    std::error_code missing;
    // symlink_status does not follow a link, so a dangling one still counts as present and goes on
    // to the folder check instead of being silently ignored.
    if (!std::filesystem::exists(std::filesystem::symlink_status(sidecar, missing))) return;
    LoadContext ctx(sidecar.string());
    if (!Resources::InsideResources(sidecar.string())) {
        ctx.Error("refused: it leads outside the resources folder");
        return;
    }
    std::string error;
    // A failed read becomes a JSON null, which the object test below rejects, so unreadable and
    // wrongly typed files share one error path.
    const nlohmann::json j = DataFile::ReadJson(sidecar.string(), &error).value_or(nlohmann::json());
    if (!j.is_object()) {
        ctx.Error("a sprite's settings must be a JSON object" + (error.empty() ? "" : " (" + error + ")"));
        return;
    }
    if (j.contains("rect")) FieldTraits<Rect>::Read(j["rect"], sprite.rect, ctx);
    if (j.contains("pivot")) FieldTraits<Vector2>::Read(j["pivot"], sprite.pivot, ctx);
    if (j.contains("pixelsPerUnit")) FieldTraits<float>::Read(j["pixelsPerUnit"], sprite.pixelsPerUnit, ctx);
}

// The picture as a texture resource, so that a sprite and a texture of one file share pixels.
std::shared_ptr<Texture> TextureOfFile(const std::filesystem::path& file) {
    std::filesystem::path relative = file.lexically_relative(Application::resourcesPath());
    relative.replace_extension();
    return Resources::Load<Texture>(relative.generic_string(), /*quiet=*/true);
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& file) {
    auto texture = TextureOfFile(file);
    if (!texture) return nullptr;
    Sprite settings;
    // Set before the sidecar is read, since a sidecar without a rect leaves this one in place.
    settings.rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    ReadSidecar(file, settings);
    auto sprite = Sprite::Create(texture, settings.rect, settings.pivot, settings.pixelsPerUnit);
    sprite->name = texture->name;
    return sprite;
}

const ResourceLoaderRegistrar<Sprite> spriteLoader("Sprite", {".png", ".jpg", ".jpeg"}, LoadSpriteFile);

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        rect.x = std::clamp(rect.x, 0.0f, w);
        rect.y = std::clamp(rect.y, 0.0f, h);
        // Uses the already clamped x: in a texture 100 wide, x 80 and width 50 give width 20.
        rect.width = std::clamp(rect.width, 0.0f, w - rect.x);
        rect.height = std::clamp(rect.height, 0.0f, h - rect.y);
    }
    if (pixelsPerUnit <= 0.0f) {
        Console::LogWarning("Sprite: pixels per unit must be above 0; using " + std::to_string(kDefaultPixelsPerUnit));
        pixelsPerUnit = kDefaultPixelsPerUnit;
    }
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A rect of (50, 0, 50, 100) in a 200 by 100 texture gives (0.25, 0, 0.25, 1).
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

const SpriteShape& Sprite::shape() const {
    if (!texture) {
        shape_ = {};
        shapeTexture_ = nullptr;
    } else if (shapeTexture_ != texture.get() || shapeVersion_ != texture->version() || !(shapeRect_ == rect)) {
        // The version catches pixel changes that leave the texture pointer and rect the same.
        // Callers get a reference to this cache, so a call after a change overwrites what an
        // earlier reference shows.
        shape_ = SpriteShape::Of(texture->image(), rect);
        shapeTexture_ = texture.get();
        shapeVersion_ = texture->version();
        shapeRect_ = rect;
    }
    return shape_;
}

}  // namespace engine
