/*
 * Runs a bag whose tools drop into a column and rise back into it. Opening and closing each start
 * the moves, show the open bag and leave the rest to a timer, which changes bagState and shows the
 * closed bag again. The two bag pictures swap by position: one stands at bagPoint while the other
 * is parked. The tools' places come from their order of adding, and the column has room for five.
 */
#include "Classes/kit/ToolBag.h"

#include <array>
#include <utility>

#include "Classes/frame/Feedback.h"
#include "Classes/frame/MenuTouchDown.h"

using namespace engine;

namespace {

struct Slot {
    Vec2 point;
    float dropWait;
    float riseWait;
};

// The lowest tool leaves the bag first, and the top one goes back first.
constexpr std::array<Slot, 5> column{{
    {{100, 660}, 0.22f, 0.1f},
    {{100, 520}, 0.17f, 0.2f},
    {{100, 385}, 0.10f, 0.3f},
    {{100, 250}, 0.05f, 0.4f},
    {{100, 110}, 0.01f, 0.5f},
}};

constexpr Vec2 bagPoint{100, 820};
constexpr int bagDepth = 19;
constexpr float travelSeconds = 0.3f;

}  // namespace

Vec2 ToolBag::columnPoint(int index) {
    // An index outside 0 to 4 throws std::out_of_range.
    return column.at(index).point;
}

MenuItem* ToolBag::addTool(const std::string& image, const Method& pickUp) {
    MenuItem* button =
        addButton<MenuTouchDown>(scene, MenuItem::create(image, pickUp), parkingSpot, bagDepth + 1);
    // Both lists grow together, so one index means the same tool in each, and also its slot in the
    // column.
    toolButtons.push_back(button);
    toolMenus.push_back(button->parent());
    return button;
}

void ToolBag::create_tools_bag() {
    bagButton = addButton(scene, MenuItem::create("newbag1.png", {this, &ToolBag::openbox_animation}),
                          {100, 1050}, bagDepth);
    // The bag cannot be pressed until tools_bagopen or setEnabled allows it.
    bagButton->setEnabled(false);
    bagMenu = bagButton->parent();
    bagMenu->run(moveTo(0.5f, at(bagPoint)));
    openBagItem = addButton(scene, MenuItem::create("newbag2.png"), parkingSpot, bagDepth);
    openBagMenu = openBagItem->parent();
    scene.schedule({this, &ToolBag::bag_effect}, 5);
}

void ToolBag::setEnabled(bool enabled) {
    bagButton->setEnabled(enabled);
    for (MenuItem* button : toolButtons) button->setEnabled(enabled);
}

void ToolBag::toolDraggedOut() {
    // The flag is cleared as it is read, so one setting closes the bag at most once.
    if (std::exchange(closeBagOnDrag, false)) tools_bagclose();
}

void ToolBag::openSoon() {
    scene.scheduleOnce({this, &ToolBag::tools_bagopen}, 1);
}

void ToolBag::showBag(Node& shownMenu, Node& otherMenu) const {
    shownMenu.setPosition(at(bagPoint));
    park(otherMenu);
}

void ToolBag::openbox_animation() {
    audio().playEffect("On bag.mp3");
    bagState == BagState::toolsIn ? tools_bagopen() : tools_bagclose();
}

void ToolBag::tools_bagopen() {
    const bool opens = bagState == BagState::toolsIn;
    // With onEveryCall, a call enables the button even when the tools are already out.
    if (opens || unlock == Unlock::onEveryCall) bagButton->setEnabled(true);
    if (!opens) return;
    showBag(*openBagMenu, *bagMenu);
    for (std::size_t tool = 0; tool < toolMenus.size(); ++tool) {
        toolMenus[tool]->setPosition(at(bagPoint));
        toolMenus[tool]->run(
            sequence({delay(column.at(tool).dropWait), moveTo(travelSeconds, at(column.at(tool).point))}));
    }
    // The state changes while upper tools still fall: the top one lands after 0.22 + 0.3 = 0.52 s.
    scene.scheduleOnce({this, &ToolBag::bag_close}, 0.3f);
}

void ToolBag::bag_close() {
    bagState = BagState::toolsOut;
    showBag(*bagMenu, *openBagMenu);
}

void ToolBag::tools_bagclose() {
    if (bagState != BagState::toolsOut) return;
    showBag(*openBagMenu, *bagMenu);
    for (std::size_t tool = 0; tool < toolMenus.size(); ++tool) {
        toolMenus[tool]->run(
            sequence({delay(column.at(tool).riseWait), moveTo(travelSeconds, at({100, 800}))}));
    }
    // The last tool waits 0.5 s and rises for 0.3 s, which makes the 0.8 s here. A shorter time
    // would park it in mid-flight.
    scene.scheduleOnce({this, &ToolBag::dbox_open_action}, 0.8f);
}

void ToolBag::dbox_open_action() {
    bagState = BagState::toolsIn;
    showBag(*bagMenu, *openBagMenu);
    for (Node* menu : toolMenus) {
        // A rise from a second closing could outlast the next drop, and carry its button off the screen.
        menu->stopActions();
        park(*menu);
    }
}

void ToolBag::bag_effect() {
    bagButton->run(buttonWobble());
}
