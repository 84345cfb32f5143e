// One set of wool pictures for tufts of one range of sizes; a kind of wool lists its sets
// from the smallest tuft size to the largest. Read from a scene file as
// {"woolVariants": ["Wool/tuft_small_a", ...]} or just the array.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/FieldTraits.h"
#include "engine/render/Sprite.h"

namespace game {

struct WoolSet {
    std::vector<std::shared_ptr<engine::Sprite>> woolVariants;
    // The set's sprite: always its first.
    std::shared_ptr<engine::Sprite> GetRandomWool() const { return woolVariants.empty() ? nullptr : woolVariants.front(); }
};

}  // namespace game

template <> struct engine::FieldTraits<game::WoolSet> : engine::NoRemap<game::WoolSet> {
    static bool Read(const nlohmann::json& j, game::WoolSet& out, LoadContext& ctx) {
        const nlohmann::json& list = j.is_object() && j.contains("woolVariants") ? j["woolVariants"] : j;
        return FieldTraits<std::vector<std::shared_ptr<Sprite>>>::Read(list, out.woolVariants, ctx);
    }
};
