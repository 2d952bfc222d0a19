#include "Classes/braces/clip_view.h"
#include "Classes/reward/HighFive.h"

using namespace engine;

void clip_view::next_effect() {
    click();
    nextButton->run(buttonWobble());
    // Presses that come while this is pending count as one.
    scheduleOnce(&clip_view::nextbutton_action, 0.3f);
}

void clip_view::nextbutton_action() {
    const auto& steps = chair.steps;
    ++nextCount;
    if (nextCount == steps.size()) {
        director().replaceScene(HighFive::scene(), {Transition::Kind::slideInFromRight, 0.5f});
    }
    if (nextCount >= steps.size()) return;

    // The button of the step being left fades where it is; those before it have faded already.
    const auto past = std::span(steps).first(nextCount);
    for (BracesStep* step : past.first(past.size() - 1)) step->parkButton();
    for (BracesStep* step : past) step->parkTools();
    past.back()->leave();
    steps[nextCount]->offer();
}

void clip_view::hintbutton_animation() {
    for (BracesStep* step : chair.steps) step->wobbleHint();
}
