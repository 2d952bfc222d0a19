#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that acts as a button inside a menu.
class MenuItem : public Sprite {
public:
    using Selector = std::function<void(MenuItem& sender)>;

    /// With one image for the normal and the selected state.
    explicit MenuItem(const std::string& image, Selector selector = {});
    static Ref<MenuItem> create(const std::string& image, Selector selector = {}) {
        return make<MenuItem>(image, std::move(selector));
    }
    /// For a method that doesn't care who sent it.
    static Ref<MenuItem> create(const std::string& image, const Method& method) {
        return create(image, [method](MenuItem&) { method(); });
    }

    /// Sets the normal and the selected image alike.
    void setImages(const std::string& image);
    void setNormalImage(const std::string& image);
    void setSelectedImage(const std::string& image);
    void setDisabledImage(const std::string& image);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    void setSelected(bool isSelected);
    /// Calls the selector, unless the item is disabled.
    void activate();

private:
    void showState();

    Selector selector;
    Ref<Texture> normalImage;
    Ref<Texture> selectedImage;
    Ref<Texture> disabledImage;
    bool enabled = true;
    bool selected = false;
};

using MenuItems = std::vector<Ref<MenuItem>>;

/// Follows one finger over its items and activates the one it is lifted from. Its origin starts at the
/// window's centre, and it passes its colour and opacity on to its items.
class Menu : public Layer {
public:
    static constexpr TouchMode plain{.oneByOne = true, .priority = -128, .swallows = true};

    explicit Menu(const MenuItems& items, TouchMode mode = plain);
    static Ref<Menu> create(const MenuItems& items) { return make<Menu>(items); }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    void setOpacity(int opacity) override;
    void setColour(Colour colour) override;

    /// Centres the items on the menu's origin: in a row from the left, or in a column from the top.
    void alignInRow(float gap) { align({1, 0}, gap); }
    void alignInColumn(float gap) { align({0, -1}, gap); }

protected:
    bool oneTouchBegan(const Touch& touch) override;
    void oneTouchMoved(const Touch& touch) override;
    void oneTouchEnded(const Touch& touch) override;
    void oneTouchCancelled(const Touch&) override { stopTracking(); }
    void touchesLost() override { stopTracking(); }

    bool isTracking() const { return tracking; }
    MenuItem* selectedItem() const { return selection.get(); }
    /// Goes back to waiting, and gives the item that was selected, if any.
    Ref<MenuItem> stopTracking();

private:
    Ref<MenuItem> itemAt(Vec2 point) const;
    void select(Ref<MenuItem> item);
    void align(Vec2 direction, float gap);

    bool enabled = true;
    bool tracking = false;
    Ref<MenuItem> selection;
};

}  // namespace engine
