/*
 * Loads materials from JSON files and registers that loader for ".mat" resources. Loading starts
 * from a default-built material and reads only the fields present in the file, reporting problems
 * through a LoadContext.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

template <class T>
void ReadOptional(const nlohmann::json& j, const char* field, T& out, LoadContext& ctx) {
    // Has to come first, since indexing a const JSON object with a missing key is undefined; an
    // absent field keeps its default.
    if (!j.contains(field)) return;
    ctx.SetField(field);
    FieldTraits<T>::Read(j[field], out, ctx);
}

std::shared_ptr<Material> LoadMaterialFile(const std::string& file) {
    LoadContext ctx(file);
    std::string error;
    // A failed read becomes a null JSON value, so the object check below catches it along with
    // files that hold, say, an array.
    const nlohmann::json j = DataFile::ReadJson(file, &error).value_or(nlohmann::json());
    if (!j.is_object()) {
        ctx.Error("a material must be a JSON object" + (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    // The file name without folder or extension: "Art/face.mat" gives "face".
    material->name = std::filesystem::path(file).stem().string();
    // A missing texture is one line from the reader; the material then draws in its colour.
    ReadOptional(j, "mainTexture", material->mainTexture, ctx);
    ReadOptional(j, "color", material->color, ctx);
    ReadOptional(j, "mainTextureScale", material->mainTextureScale, ctx);
    ReadOptional(j, "mainTextureOffset", material->mainTextureOffset, ctx);
    ReadOptional(j, "renderQueue", material->renderQueue, ctx);
    return material;
}

const ResourceLoaderRegistrar<Material> materialLoader("Material", {".mat"}, LoadMaterialFile);

}  // namespace

const Material& Material::Default() {
    // Const because every caller gets this same instance.
    static const Material defaultMaterial;
    return defaultMaterial;
}

}  // namespace engine
