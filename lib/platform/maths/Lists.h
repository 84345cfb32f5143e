// Generic helpers for lists (std::vector): joining, union, de-duplication, text forms,
// in-place shuffles and random picks with the engine's seedable generator.
// Arguments are references, so an absent list cannot be passed.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/platform/maths/Maths.h"

namespace lib {

class Lists {
public:
    template <class T>
    static std::vector<T> Concat(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> result(a);
        result.insert(result.end(), b.begin(), b.end());
        return result;
    }

    // All of a (its duplicates kept), then each element of b not yet in the result.
    template <class T>
    static std::vector<T> Union(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> result(a);
        for (const T& item : b) {
            if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
        }
        return result;
    }

    // The first occurrence of each element, in order.
    template <class T>
    static std::vector<T> DeDupe(const std::vector<T>& list) {
        return Union(std::vector<T>{}, list);
    }

    template <class T>
    static std::string Contents(const std::vector<T>& list) {
        return Join(list, ", ");
    }

    template <class T>
    static std::string Join(const std::vector<T>& list, std::string_view separator) {
        std::ostringstream text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text << separator;
            text << list[i];
        }
        return text.str();
    }

    // Fisher-Yates, from the last index down.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(Maths::RandomInt(0, i))]);
        }
    }

    // A uniformly chosen element; T{} for an empty list.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Maths::RandomInt(0, static_cast<int>(list.size()) - 1))];
    }
};

}  // namespace lib
