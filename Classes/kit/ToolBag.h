#pragma once

#include <string>
#include <vector>

#include "Classes/frame/DesignScale.h"

/// The bag in the top left corner, whose five tool buttons drop out into a column and rise back into it.
class ToolBag : DesignScale {
public:
    /// When `tools_bagopen` enables the bag's button.
    enum class Unlock { onOpening, onEveryCall };

    ToolBag(engine::Node& scene, Unlock unlock) : scene(scene), unlock(unlock) {}

    /// Where tool `index`, from 0, stands in the column; a design point.
    static engine::Vec2 columnPoint(int index);

    /// Adds the next of the five buttons. `pickUp` runs on touch-down, and the touch goes on to the scene.
    engine::MenuItem* addTool(const std::string& image, const engine::Method& pickUp);
    /// After the tools. It also starts the bag's wobble, every five seconds.
    void create_tools_bag();

    /// Locks or unlocks the bag's button and the five tool buttons.
    void setEnabled(bool enabled);

    /// A tool was picked up: the next `toolDraggedOut` closes the bag.
    void toolPickedUp() { closeBagOnDrag = true; }
    void toolDraggedOut();
    /// Opens the bag a second from now, without its sound.
    void openSoon();

    void openbox_animation();
    void tools_bagopen();
    void tools_bagclose();

private:
    enum class BagState { toolsIn = 1, toolsOut = 2 };

    void showBag(engine::Node& shownMenu, engine::Node& otherMenu) const;
    void bag_close();
    void dbox_open_action();
    void bag_effect();

    engine::Node& scene;
    const Unlock unlock;
    BagState bagState = BagState::toolsIn;
    engine::MenuItem* bagButton = nullptr;
    engine::MenuItem* openBagItem = nullptr;
    engine::Node* bagMenu = nullptr;
    engine::Node* openBagMenu = nullptr;
    std::vector<engine::MenuItem*> toolButtons;
    std::vector<engine::Node*> toolMenus;
    bool closeBagOnDrag = false;
};
