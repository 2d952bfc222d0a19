/*
 * Builds a pop-up checklist and animates it open and shut. A table ties each step's flag to the
 * place of its tick and the moment the tick appears. create_complete_board makes the parts once,
 * hidden by zero scale, zero opacity or invisibility, and must run before the other methods, which
 * use its pointers. The flags are read at each opening, so a step finished while the board is open
 * gets its tick the next time.
 */
#include "Classes/kit/CompletionBoard.h"

#include "Classes/frame/Feedback.h"

using namespace engine;

namespace {

// The flag is held by address, so a constant table can still give its current value.
struct Row {
    const int* flag;
    Vec2 tick;
    float wait;
};

// The length comes from stepDoneFlags. A row too many does not compile, and a missing one would
// leave a null flag for open_complete_board to read.
constexpr std::array<Row, stepDoneFlags.size()> rows{{
    {&var_nb_brush, {148, 909}, 0.85f},
    {&var_nb_stethoscop, {148, 812}, 0.90f},
    {&var_nb_bloodpreser, {149, 707}, 0.95f},
    {&var_nb_thermometer, {149, 605}, 1.00f},
    {&var_nb_hertbeat, {150, 502}, 1.05f},
    {&var_nb_teethpolish, {149, 397}, 1.10f},
    {&var_nb_bleckpartremove, {148, 293}, 1.15f},
    {&var_nb_injection, {148, 191}, 1.20f},
    {&var_nb_waterspray, {471, 909}, 1.25f},
    {&var_nb_waterdrayer, {468, 812}, 1.30f},
    {&var_nb_clipmoral, {469, 707}, 1.35f},
    {&var_nb_clipbonding, {469, 605}, 1.45f},
    {&var_nb_clipbrackets, {468, 502}, 1.50f},
    {&var_nb_clipwier, {470, 399}, 1.55f},
    {&var_nb_clipelastic, {468, 295}, 1.60f},
}};

constexpr int boardDepth = 250;
constexpr int buttonTag = 6000;
constexpr Vec2 stowed{698, 450};
constexpr Vec2 closeButtonPoint{695, 90};
constexpr const char* tickImage = "right.png";

Action appearAfter(float wait) {
    // The fade is too short to see, so the wait alone sets when the node appears.
    return sequence({delay(wait), fadeIn(0.001f)});
}

// The actions run side by side and each keeps its own length, such as 0.4 s of growth during 0.5 s
// of movement.
void runTogether(Node& node, Action scale, Action move) {
    node.run(std::move(scale));
    node.run(std::move(move));
}

}  // namespace

MenuItem* CompletionBoard::addItem(const Ref<MenuItem>& item, Vec2 designPoint, int zOrder) {
    addButton(scene, item, designSize.centre(), zOrder);
    item->setScale(axes());
    // Item positions count from the window's centre, unlike those of sprites in the scene. If at()
    // leaves {698, 450} as it is in a window of 768 by 1024, the item gets {314, -62}.
    item->setPosition(inMenu(designPoint));
    return item.get();
}

void CompletionBoard::create_complete_board() {
    boardButton = addItem(MenuItem::create("popup_button.png", {this, &CompletionBoard::open_complete_board}),
                          {buttonStartX, 350}, 20);
    boardButton->setTag(buttonTag);
    boardButton->run(sequence({moveTo(1, inMenu({690, 350})), squashWobble()}));

    boardShade = addItem(MenuItem::create("playarea_injury_complete_bg.png"), stowed, boardDepth);
    boardShade->setScale(0);
    boardPanel = addSprite(scene, "popup_boardchng.png", stowed, boardDepth);
    boardPanel->setScale(0);

    boardCloseButton = addItem(MenuItem::create("playarea_injury_complete_close.png",
                                                {this, &CompletionBoard::close_complete_board}),
                               closeButtonPoint, boardDepth);
    boardCloseButton->setTag(buttonTag);
    offerCloseButton(false);

    for (std::size_t index = 0; index < rows.size(); ++index) {
        boardTicks[index] = addSprite(scene, tickImage, rows[index].tick, boardDepth);
        boardTicks[index]->setOpacity(0);
    }

    boardProgressBar = addSprite(scene, tickImage, {225, 239}, 50);
    boardProgressBar->setScale({0, sy});
    // Anchored at its left edge, the bar grows to the right alone when its x scale rises.
    boardProgressBar->setAnchor({0, 0.5f});
    boardProgressBar->setOpacity(0);
}

// Both switches change together, so the button cannot be pressed while it is hidden.
void CompletionBoard::offerCloseButton(bool offered) {
    boardCloseButton->setVisible(offered);
    boardCloseButton->setEnabled(offered);
}

void CompletionBoard::open_complete_board() {
    click();
    offerCloseButton(true);
    // A closing still under way would outlast the growth, and leave the shade with no way out.
    boardPanel->stopActions();
    boardCloseButton->stopActions();
    boardProgressBar->run(appearAfter(rows.front().wait));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (*rows[index].flag != 1) continue;
        boardTicks[index]->run(appearAfter(rows[index].wait));
        // Each finished step adds 0.083 of S(), so three make 0.249. The sum counts on the zero
        // width set by creation and by closing.
        boardProgressBar->setScale(boardProgressBar->scale() + Vec2{0.083f * S(), 0});
    }
    runTogether(*boardPanel, scaleTo(0.4f, axes()), easeBackIn(moveTo(0.5f, winSize.centre())));
    runTogether(*boardCloseButton, scaleTo(0.4f, S()), easeBackOut(moveTo(0.5f, inMenu(closeButtonPoint))));
    runTogether(*boardShade, scaleTo(0.01f, 1.3f), easeBackIn(moveTo(0.01f, {})));
}

void CompletionBoard::close_complete_board() {
    click();
    offerCloseButton(false);
    for (Sprite* tick : boardTicks) {
        tick->setOpacity(0);
        // Ticks appear up to 1.6 s after opening. Without this stop, a quick closing would be
        // followed by ticks over the bare scene.
        tick->stopActions();
    }
    boardProgressBar->setScale({0, sy});
    boardProgressBar->setOpacity(0);
    // The panel sits in the scene and takes at(), while the two menu items below take inMenu().
    runTogether(*boardPanel, scaleTo(0.5f, 0), easeBackIn(moveTo(0.5f, at(stowed))));
    runTogether(*boardCloseButton, scaleTo(0.5f, 0), easeBackOut(moveTo(0.5f, inMenu(stowed))));
    // The shade is gone after a hundredth of a second, well before the panel has shrunk.
    runTogether(*boardShade, scaleTo(0.01f, 0), easeBackOut(moveTo(0.01f, inMenu({720, 920}))));
}

void CompletionBoard::sparkle() {
    boardButton->run(squashWobble());
    sparkleParticle = addAt(scene, ParticleSystem::create("right_particle.plist"), {698, 350}, 100);
}
