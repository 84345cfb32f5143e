// Generic helpers for arrays (anything a std::span can view: std::array, C arrays,
// std::vector): concatenation, in-place shuffles and random picks with the engine's
// seedable generator.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "lib/platform/maths/Maths.h"

namespace lib {

class Arrays {
public:
    template <class T>
    static std::vector<T> Concat(std::span<const T> a, std::span<const T> b) {
        std::vector<T> result(a.begin(), a.end());
        result.insert(result.end(), b.begin(), b.end());
        return result;
    }

    // Fisher-Yates, from the last index down.
    template <class T>
    static void Shuffle(std::span<T> array) {
        for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
            std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(Maths::RandomInt(0, i))]);
        }
    }

    // A uniformly chosen element; T{} for an empty array.
    template <class T>
    static T RandomElement(std::span<const T> array) {
        if (array.empty()) return T{};
        return array[static_cast<std::size_t>(Maths::RandomInt(0, static_cast<int>(array.size()) - 1))];
    }
};

}  // namespace lib
