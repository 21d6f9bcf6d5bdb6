#pragma once
// A play area's category table must agree with the shared table of unlockable
// categories, where the reward callback looks up the counter and the key.

#include <cstddef>
#include <string_view>

#include "game/app/shared_state.h"

// The shared entry of the same play area and number has the same counter and
// key format.
constexpr bool agreesWithSharedTable(const ItemCategory& unlock) {
    for (const ItemCategory& shared : kItemCategories) {
        if (shared.area == unlock.area && shared.number == unlock.number) {
            return shared.count == unlock.count &&
                   std::string_view(shared.keyFormat) == unlock.keyFormat;
        }
    }
    return false;
}

// Entry k of `table` has category number k + 1 and finds the same counter and
// key format in kItemCategories.
template <class Category, std::size_t N>
constexpr bool agreesWithSharedTable(const Category (&table)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        const ItemCategory& unlock = table[k].unlock;
        if (unlock.number != int(k) + 1 || !agreesWithSharedTable(unlock)) return false;
    }
    return true;
}
