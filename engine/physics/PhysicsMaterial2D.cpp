/*
 * Loads 2D surface materials from JSON: a material starts with its default values, takes those the
 * file gives, and is dropped if one is bad.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/resources/Resources.h"

namespace engine {

// A missing key succeeds and leaves `out` at its default; a value that is no number, or is
// negative or beyond float range, fails before `out` is written.
static bool ReadNumber(const nlohmann::json& j, const char* key, float& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number() || !DataFile::NumberWithin(j[key], 0, std::numeric_limits<float>::max())) return false;
    out = j[key].get<float>();
    return true;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::LoadFile(const std::string& file) {
    // A failed read becomes JSON null, which the is_object() test below rejects.
    const nlohmann::json j = DataFile::ReadJson(file).value_or(nlohmann::json());
    auto material = std::make_shared<PhysicsMaterial2D>();
    material->name = std::filesystem::path(file).stem().string();
    const bool ok = j.is_object() && ReadNumber(j, "friction", material->friction) &&
                    ReadNumber(j, "bounciness", material->bounciness);
    return ok ? material : nullptr;  // the resource cache names the file that failed
}

static const ResourceLoaderRegistrar<PhysicsMaterial2D> physicsMaterialLoader(
    "PhysicsMaterial2D", {".physicsmaterial"}, &PhysicsMaterial2D::LoadFile);

}  // namespace engine
