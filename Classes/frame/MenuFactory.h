#pragma once

#include <algorithm>

#include "engine/Engine.h"

/// The three ways to hand a menu of the game's own its items. A list of items ends at its first null.
template <class MenuKind>
struct MenuFactory {
    using Item = engine::Ref<engine::MenuItem>;

    static engine::Ref<MenuKind> createWithArray(const engine::MenuItems& items) {
        return engine::make<MenuKind>(items);
    }

    static engine::Ref<MenuKind> createWithItems(const Item& first, engine::MenuItems rest) {
        rest.insert(rest.begin(), first);
        rest.erase(std::find(rest.begin(), rest.end(), nullptr), rest.end());
        return createWithArray(rest);
    }

    static engine::Ref<MenuKind> create(const Item& first = nullptr, const auto&... rest) {
        return createWithItems(first, {rest...});
    }
};
