/*
 * Fits a two-part bracket on each bracketed tooth whose target box meets the hotspot when the
 * finger lifts. `prepare` puts the bracket parts on the teeth while they are still hidden, so
 * fitting one only means making it visible. That visibility is also the record of progress: the
 * check for completion reads it from the upper parts.
 */
#include "Classes/braces/Brackets.h"

#include <algorithm>

#include "Classes/braces/Arches.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

// With only a name given, the tool flies back for 0.7 seconds and the button returns after 0.5.
Brackets::Brackets(Chairside& chair)
    : ToolStep(chair, {Tool::brackets, var_nb_clipbrackets, bracketsButton, bracketsHint},
               {bracketsTool, bracketsHotspot, bracketsArmed}, {.name = "brackets"}) {}

void Brackets::createButton() {
    bracketsButton = addStepButton("panel_teeth_brackets.png", {this, &Brackets::brackets_button_action});
}

void Brackets::createParts() {
    bracketsTool = addInFront(chair.scene, "teeth_molar_bands_used.png");
    bracketsHint = addInFront(chair.scene, "teeth_bracketshint.png");
    bracketsHotspot = addProbe("pimple1.png");
    bracketTargets = addPerTooth("indicator_round.png");
    bracketLowerParts = addHiddenPerTooth("brackets_downpart.png");
    bracketUpperParts = addHiddenPerTooth("brackets_uppart.png");
    hiddenBracketTargets = addHiddenPerTooth("pimple1.png");
}

void Brackets::prepare() {
    // The list copies the arrays, but they hold pointers, so it is the members' own sprites that
    // move.
    for (const PerTooth& sprites :
         {bracketTargets, bracketLowerParts, bracketUpperParts, hiddenBracketTargets}) {
        putOnTeeth(sprites, bracketedTeeth);
    }
    shrink(bracketLowerParts, narrowTeeth, narrowFit);
    shrink(bracketUpperParts, narrowTeeth, narrowFit);
    shrink(hiddenBracketTargets, std::array{1, 6, 7, 16}, 0.7f);
    shrink(hiddenBracketTargets, std::array{2, 3, 4, 5, 11}, 0.8f);
}

void Brackets::release() {
    const auto hasBracket = [this](int tooth) { return bracketUpperParts[tooth]->isVisible(); };
    for (const int tooth : bracketedTeeth) {
        // Boxes alone decide, so one lift can fit two neighbours if the hotspot meets both
        // targets.
        if (!isUnderTip(*bracketTargets[tooth])) continue;
        log("brackets=%d", ++bracketsPlaced);
        // Must come before the check below, or the last of the 13 teeth would still count as bare.
        showBracket(tooth);
        audio().playEffect(clipSound);
        rig.tiredExpression();
        if (std::ranges::all_of(bracketedTeeth, hasBracket)) complete();
    }
}

void Brackets::putAway() {
    ToolStep::putAway();
    if (bracketsPlaced == std::ssize(bracketedTeeth)) log("brackets done");
}

void Brackets::showAsFitted() {
    parkAll(bracketTargets);
    parkAll(hiddenBracketTargets);
    // Teeth that were skipped get their brackets too; on those already fitted this changes
    // nothing.
    for (const int tooth : bracketedTeeth) showBracket(tooth);
}

void Brackets::showBracket(int tooth) {
    bracketLowerParts[tooth]->setVisible(true);
    bracketUpperParts[tooth]->setVisible(true);
    bracketTargets[tooth]->setVisible(false);
}
