#include <array>

#include "Classes/reward/Design.h"

using namespace engine;

namespace {

// The palette's entries count from 1: the eraser, the rainbow, then a pencil for each colour.
constexpr int eraserEntry = 1;
constexpr int multicolourEntry = 2;
constexpr int firstPencilEntry = 3;
constexpr int paletteTagBase = 2000;

constexpr auto paintPalette = std::to_array<Colour>({
    {235, 0, 0},     {89, 100, 0},    {100, 150, 236}, {122, 0, 0},    {208, 28, 112}, {235, 138, 0},
    {231, 182, 1},   {227, 206, 100}, {0, 0, 0},       {120, 236, 50}, {32, 0, 236},   {30, 146, 146},
    {38, 170, 208},  {135, 36, 132},  {177, 0, 236},   {147, 40, 10},  {235, 36, 132}, {185, 133, 57},
    {222, 191, 163}, {230, 231, 131}, {122, 123, 124}, {38, 43, 26},
});

/// One sixth of the rainbow: a channel that runs to one of its ends.
struct HuePhase {
    std::uint8_t Colour::*channel;
    std::uint8_t goal;
};

// From red to magenta, blue, cyan, green, yellow and back.
constexpr auto huePhases = std::to_array<HuePhase>({
    {&Colour::blue, 255},
    {&Colour::red, 0},
    {&Colour::green, 255},
    {&Colour::blue, 0},
    {&Colour::red, 255},
    {&Colour::green, 0},
});

}  // namespace

// A pencil is two items, one in each strip, so that its colour can be tinted and its outline not.
void Design::addPalette() {
    const auto addEntry = [this](const char* displayImage, const char* touchImage, Colour tint = {}) {
        paletteDisplayItems.push_back(MenuItem::create(displayImage));
        paletteDisplayItems.back()->setScale(axes());
        paletteDisplayItems.back()->setColour(tint);
        const auto entry = static_cast<int>(paletteDisplayItems.size());
        paletteTouchItems.push_back(makeItem(touchImage, paletteTagBase + entry, &Design::Paint1_Menu_Touch));
    };
    addEntry("eraser.png", "eraser.png");
    addEntry("multicolor.png", "multicolor.png");
    for (const Colour colour : paintPalette) addEntry("pencil-icon01.png", "pencil-icon02.png", colour);
    paintColour = paintPalette.back();

    Paint1_Button_Panel_Menu = addStrip(paletteDisplayItems);
    Paint2_Button_Panel_Menu = addStrip(paletteTouchItems);
}

void Design::Paint1_Menu_Touch(MenuItem& item) {
    click();
    const int entry = item.tag() - paletteTagBase;
    const Action hop = sequence({jumpBy(0.15f, {0, 25}, {.height = 15}), jumpBy(0, {0, -25}, {})});
    paletteDisplayItems[entry - 1]->run(hop);
    paletteTouchItems[entry - 1]->run(hop);

    multicolourOn = entry == multicolourEntry;
    if (entry >= firstPencilEntry) paintColour = paintPalette[entry - firstPencilEntry];
    brush->setColour(paintColour);
    brush->setBlend(entry == eraserEntry ? Blend::erase : Blend::over);
}

// A new picture also resets the blend, so another brush turns the eraser back into paint.
void Design::Brush_Menu_Touch(MenuItem& item) {
    click();
    brush->setTexture(brushes.image(brushes.numberOf(item)));
}

void Design::Change_Color_Scheduler() {
    const HuePhase& phase = huePhases[cyclePhase - 1];
    std::uint8_t& level = cycleColour.*phase.channel;
    level < phase.goal ? ++level : --level;
    if (level == phase.goal) cyclePhase = cyclePhase % static_cast<int>(huePhases.size()) + 1;
    brush->setColour(cycleColour);
}

void Design::paintDab(Vec2 point) {
    canvas->begin();
    stamp(point);
    canvas->end();
}

// The stamps lie a point apart however fast the finger goes, and the last is right under it.
void Design::paintStroke(const Touch& touch) {
    const float length = distance(touch.location, touch.previous);
    canvas->begin();
    for (int back = static_cast<int>(length); back >= 0; --back) {
        stamp(lerp(touch.location, touch.previous, back == 0 ? 0 : static_cast<float>(back) / length));
        if (multicolourOn) Change_Color_Scheduler();
    }
    canvas->end();
}

void Design::stamp(Vec2 point) {
    brush->setPosition(point);
    canvas->stamp(*brush);
}
