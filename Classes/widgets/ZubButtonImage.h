/*
 * Makes menu items from picture files and gives their setters shorter names. Both factories build
 * the item from its normal picture and selector and then set the other pictures on it; the item
 * comes back without a parent, ready to be put in a menu.
 */
#pragma once

#include <string>

#include "Classes/widgets/ZubNode.h"

/// A menu item with short names. A selector brings its target with it.
class ZubButtonImage : public ZubNode<engine::MenuItem> {
public:
    using ZubNode::ZubNode;

    static engine::Ref<ZubButtonImage> imageAdd(const std::string& normal, const std::string& selected,
                                                const Selector& selector = {}) {
        engine::Ref<ZubButtonImage> item = engine::make<ZubButtonImage>(normal, selector);
        item->setSelectedImage(selected);
        return item;
    }
    static engine::Ref<ZubButtonImage> imageAdd(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, const Selector& selector = {}) {
        // The type of the third argument picks the overload: a string is the disabled picture, a
        // selector goes to the form above.
        engine::Ref<ZubButtonImage> item = imageAdd(normal, selected, selector);
        item->setDisabledImage(disabled);
        return item;
    }

    void applyColor(float red, float green, float blue) {
        // The casts drop the fraction, so 127.9 becomes 127.
        applyTint(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
    }
    void changeNormalImage(const std::string& file) { setNormalImage(file); }
    void changeSelectedImage(const std::string& file) { setSelectedImage(file); }
    void applyEnabled(bool flag) { setEnabled(flag); }
    bool fetchEnable() const { return isEnabled(); }
};
