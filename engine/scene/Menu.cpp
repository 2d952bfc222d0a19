/*
 * Turns one finger's touch into a button press. A touch that begins on an enabled, visible item
 * selects it and starts tracking; moves pass the selection to the item under the finger, or to
 * none; lifting activates the selected item, while a cancel just clears it. Changes to an item's
 * images or state end in showState(), which picks the picture.
 */
#include "engine/scene/Menu.h"

#include "engine/graphics/TextureCache.h"

namespace engine {

MenuItem::MenuItem(const std::string& image, Selector selector)
    : Sprite(image), selector(std::move(selector)), normalImage(texture()), selectedImage(texture()) {}

void MenuItem::setImages(const std::string& image) {
    setNormalImage(image);
    setSelectedImage(image);
}

void MenuItem::setNormalImage(const std::string& image) {
    normalImage = textures().get(image);
    setSize(normalImage->size());
    showState();
}

void MenuItem::setSelectedImage(const std::string& image) {
    selectedImage = textures().get(image);
    showState();
}

void MenuItem::setDisabledImage(const std::string& image) {
    disabledImage = textures().get(image);
    showState();
}

void MenuItem::setEnabled(bool isEnabled) {
    enabled = isEnabled;
    showState();
}

void MenuItem::setSelected(bool isSelected) {
    selected = isSelected;
    showState();
}

void MenuItem::showState() {
    // A disabled item without a picture for that state falls back on its selected or normal one.
    if (!enabled && disabledImage) {
        setTexture(disabledImage);
    } else {
        setTexture(selected ? selectedImage : normalImage);
    }
}

void MenuItem::activate() {
    if (!enabled || !selector) return;
    const Ref<Node> self = shared_from_this();  // The selector may remove its own item.
    selector(*this);
}

Menu::Menu(const MenuItems& items, TouchMode mode) : Layer(mode) {
    setPosition(size().centre());
    setTouchEnabled(true);
    for (const Ref<MenuItem>& item : items) addChild(item);
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    // Reaches the items present now; one added later keeps its own opacity until the next call.
    for (const Ref<Node>& item : children()) item->setOpacity(opacity);
}

void Menu::setColour(Colour colour) {
    Layer::setColour(colour);
    for (const Ref<Node>& item : children()) item->setColour(colour);
}

void Menu::align(Vec2 direction, float gap) {
    const auto lengthOf = [direction](const Node& item) {
        // The direction lies along one axis, so one product is zero and the sum is the scaled
        // length: an 80 by 40 item in a column gives -40, hence 40.
        const Vec2 along = item.size().corner() * item.scale() * direction;
        return std::abs(along.x + along.y);
    };
    // Starts one gap short because there is one gap fewer than items. Two items 100 long with a
    // gap of 20 give 220, so the first begins at -110 and the centres fall at -60 and 60.
    float total = -gap;
    for (const Ref<Node>& item : children()) total += lengthOf(*item) + gap;
    float next = -total / 2;
    for (const Ref<Node>& item : children()) {
        item->setPosition(direction * (next + lengthOf(*item) / 2));
        next += lengthOf(*item) + gap;
    }
}

Ref<MenuItem> Menu::itemAt(Vec2 point) const {
    // Goes by the order of adding, not of drawing: where items overlap, the one added first gets
    // the touch.
    for (const Ref<Node>& child : children()) {
        Ref<MenuItem> item = std::dynamic_pointer_cast<MenuItem>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const std::optional<Vec2> local = item->toWorld().undo(point);
        // An item squashed flat has no local point and can't be hit.
        if (local && Box::of(item->size()).contains(*local)) return item;
    }
    return nullptr;
}

void Menu::select(Ref<MenuItem> item) {
    if (selection) selection->setSelected(false);
    selection = std::move(item);
    if (selection) selection->setSelected(true);
}

Ref<MenuItem> Menu::stopTracking() {
    Ref<MenuItem> item = selection;
    select(nullptr);
    tracking = false;
    return item;
}

bool Menu::oneTouchBegan(const Touch& touch) {
    // A second finger is not claimed while the first is being followed.
    if (tracking || !enabled || !isShown()) return false;
    select(itemAt(touch.location));
    tracking = selection != nullptr;
    return tracking;
}

void Menu::oneTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::oneTouchEnded(const Touch&) {
    // Tracking ends before the selector runs, so the menu is already waiting again if the selector
    // removes or disables it.
    if (const Ref<MenuItem> item = stopTracking()) item->activate();
}

}  // namespace engine
