/*
 * Builds the teeth treatment screen and connects its parts. The constructor hands the tools a
 * shared bench and the callbacks through which they report back, and init then lays out the
 * patient, mouth, tool bag and hand tools. The bench's teeth, drops and overlays are filled in by
 * createMouth. nextview_action leaves for the clip_view scene.
 */
#include "Classes/teeth/Char1_Phase1.h"

#include "Classes/braces/clip_view.h"

using namespace engine;
using teeth::toothDepth;

namespace {

// Where a patient's pain shows and at what depth, one row for each patient.
struct Ache {
    Vec2 point;
    int zOrder;
};
constexpr std::array<Ache, patientCount> aches{
    {{{565, 416}, 0}, {{563, 403}, 0}, {{550, 415}, 50}, {{562, 410}, 50}}};

/// The tooth that each drop of water sits on.
constexpr std::array wetTeeth{16, 17, 3, 7, 4, 8};

}  // namespace

// badTooth ends the repeating pain that init schedules. The syringe is given badTooth, and members
// are built in the order of their declaration, so badTooth must stay declared ahead of it.
Char1_Phase1::Char1_Phase1()
    : BagTreatment(teethStyle, ToolBag::Unlock::onEveryCall),
      bench{*this, rig, bag, [this](int& flag) { completeStep(flag); }},
      badTooth(bench, [this] { unschedule(&Char1_Phase1::painparticle_action); }),
      syringe(bench, badTooth, [this] { returnInjectionButton(); }) {}

bool Char1_Phase1::init() {
    if (!BagTreatment::init()) return false;
    audio().stopAllEffects();
    logWindowSize();
    addSprite(*this, surgery.usual, designSize.centre());
    createNextSprite(teeth::toolDepth);
    // The blue germs are made in this callback, apart from the rest of the mouth, which
    // createMouth builds.
    rig.Character_Set([this] { blueGerms.BlueGemsCreate(); });
    bench.hint.create(*this);
    createMouth();
    syringe.create();
    createToolButtons();
    bag.create_tools_bag();
    create_setting_drawer();
    createHandTools();
    schedule(&Char1_Phase1::painparticle_action, 4);
    light.create_light_pieces();
    bag.openSoon();
    board.create_complete_board();
    rig.startRandomExpressions();
    return true;
}

void Char1_Phase1::createMouth() {
    Node& patientLayer = *rig.patientLayer;
    bench.pool.create(patientLayer);
    badTooth.createGum();
    // No marker is made when the rig has no row for its patient.
    if (const Ache* ache = rig.rowOf(aches)) createPainMarker(patientLayer, ache->point, ache->zOrder);
    for (int number = 1; number <= toothCount; ++number) {
        Sprite* tooth =
            addSprite(patientLayer, formatted("secondview_character1_orignal_teeth%d.png", number),
                      toothPositions.at(number - 1), toothDepth);
        // Tags carry the tooth number, counted from 1, while the array counts from 0: tooth 1 is
        // teeth.front(), the one BadTooth pulls. The dirt overlays use the same numbers.
        tooth->setTag(number);
        bench.teeth.at(number - 1) = tooth;
    }
    createWaterDrops();
    bench.plaquePattern = bench.plaqueOverlays.create(patientLayer);
    bench.stainPattern = bench.stainOverlays.create(patientLayer);
    smallGerms.smallGemsCreate();
    smallGerms.smallGemsAnimation();
    blueGerms.BlueGemsAnimation();
    // Shares the teeth's depth, so it is added after them and their dirt to lie on top.
    addSprite(patientLayer, "secondview_character1_top.png", mouthCentre, toothDepth);
}

void Char1_Phase1::createWaterDrops() {
    for (std::size_t index = 0; index < wetTeeth.size(); ++index) {
        Sprite* drop = addSprite(*rig.patientLayer, "drop-on-teeth.png",
                                 toothPositions.at(wetTeeth.at(index) - 1), toothDepth);
        drop->run(pulse(1, axes() + Vec2{0.1f, 0.1f}, axes()));
        // The pulse is already running while the drop is hidden, so showing it later takes no more
        // than making it visible.
        drop->setVisible(false);
        bench.waterDrops.at(index) = drop;
    }
}

void Char1_Phase1::createToolButtons() {
    const auto add = [this](ToolButton& button, void (Char1_Phase1::*pickUp)()) {
        // The item is kept so that restore can put the button's own picture back.
        button.item = bag.addTool(button.image, {this, pickUp});
    };
    add(polishButton, &Char1_Phase1::polish_moveAction);
    add(stainButton, &Char1_Phase1::black_teeth_removeAction);
    add(injectionButton, &Char1_Phase1::injection_action);
    add(sprayButton, &Char1_Phase1::water_spray_Action);
    add(dryerButton, &Char1_Phase1::water_dryer_Action);
}

void Char1_Phase1::createHandTools() {
    bench.toolDot = addParked(*rig.patientLayer, "black_dot4.png", 51);
    bench.toolDot->setVisible(false);
    polisher.create();
    stainRemover.create();
    spray.create();
    dryer.create();
}

void Char1_Phase1::nextview_action() {
    director().replaceScene(clip_view::scene());
}
