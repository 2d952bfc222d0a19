/*
 * Puts menu items into menus, adds those to a parent and gives the engine's menu calls shorter
 * names. The `btnAdd` forms differ in the order of their arguments and all end in the first, which
 * returns the plain pointer that `addChild` gives.
 */
#pragma once

#include "Classes/widgets/ZubNode.h"

/// A menu with short names.
class ZubButton : public ZubNode<engine::Menu> {
public:
    using ZubNode::ZubNode;
    using Item = engine::Ref<engine::MenuItem>;

    // The new menu has no parent yet, so the caller must add it or hold on to the reference.
    static engine::Ref<ZubButton> btnAddWithArray(const engine::MenuItems& items) {
        return engine::make<ZubButton>(items);
    }

    // Each of these adds a menu that holds the first item only; further items are ignored.
    static ZubButton* btnAdd(engine::Node& parent, const Item& item,
                             const std::convertible_to<Item> auto&...) {
        // The braces make a list of one out of the item.
        return parent.addChild(btnAddWithArray({item}));
    }
    static ZubButton* btnAdd(const Item& item, engine::Node& parent,
                             const std::convertible_to<Item> auto&...) {
        return btnAdd(parent, item);
    }
    static ZubButton* btnAdd(const Item& item, engine::Node& parent, float x, float y,
                             const std::convertible_to<Item> auto&...) {
        ZubButton* button = btnAdd(parent, item);
        // This moves the menu and leaves the item's own position within it alone.
        button->applyPosition(x, y);
        return button;
    }

    void applyEnabled(bool flag) { setEnabled(flag); }
    bool fetchEnable() const { return isEnabled(); }
    void applyTouchEnabled(bool flag) { setTouchEnabled(flag); }
    bool fetchTouchEnable() const { return isTouchEnabled(); }

    void alignItemsHorizontallyWithPadding(float padding) { alignInRow(padding); }
    void alignItemsHorizontally() { alignInRow(0); }
    void alignItemsVerticallyWithPadding(float padding) { alignInColumn(padding); }
    void alignItemsVertically() { alignInColumn(0); }
};
