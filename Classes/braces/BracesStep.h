#pragma once

#include <array>
#include <functional>
#include <span>

#include "Classes/frame/DesignScale.h"
#include "Classes/patient/OpenMouthRig.h"

class BracesStep;

/// One sprite for each tooth, in the order of `bracesToothPositions`.
using PerTooth = std::array<engine::Sprite*, toothCount>;

/// What the five steps share of their screen.
struct Chairside {
    engine::Node& scene;
    OpenMouthRig& rig;
    /// Sets a step's flag, and sparkles.
    std::function<void(int& flag)> completeStep;
    PerTooth teeth{};
    /// The step that gets the touches, if any. It need not be the one on offer.
    BracesStep* activeTool = nullptr;
};

/// One of the five steps of a fitting: its button on the tray, its hint, and what a finger does with it.
class BracesStep : protected DesignScale {
public:
    static constexpr int trayDepth = 100;

    BracesStep(const BracesStep&) = delete;
    BracesStep& operator=(const BracesStep&) = delete;

    /// The button stays parked until the step is offered.
    void createButton();
    virtual void createParts() = 0;

    /// For the first step, whose button is on the tray from the start.
    void offerAtOnce();
    /// Slides the button and the hint in.
    void offer();
    /// Counts the step as done and shows it so, whatever the child made of it.
    void leave();
    void parkButton() { park(menu()); }
    virtual void parkTools() = 0;
    void wobbleHint();

    virtual void touchBegan(engine::Vec2) {}
    virtual void touchMoved(engine::Vec2 touch) = 0;
    virtual void touchEnded() = 0;

protected:
    using ToothIndices = std::span<const int>;

    static constexpr engine::Vec2 stepHome{330, 100};
    static constexpr int toolDepth = 150;
    static constexpr float buttonSlideSeconds = 0.7f;

    BracesStep(Chairside& chair, int& doneFlag, const char* buttonImage, const engine::Method& selector);
    ~BracesStep() = default;

    /// Lays out what the step works with, as it is offered.
    virtual void prepare() {}
    virtual void showAsFitted() {}
    /// Another step is taking the touches over, so this one will not see its finger lift.
    virtual void putAway() {}

    /// Makes this the step that gets the touches, and has the patient keep still for it.
    void takeInHand();
    void complete() { chair.completeStep(doneFlag); }
    engine::Node& menu() const { return *button->parent(); }
    void stepSlideIn(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float seconds) const;

    engine::Sprite* addParked(engine::Node& parent, const char* image, int zOrder = 0) const;
    /// An unseen box on the patient, for hit tests.
    engine::Sprite* addProbe(const char* image) const;
    /// Moves a probe to an offset from the finger, measured on the patient and so zoomed with it.
    void placeProbe(engine::Sprite& probe, engine::Vec2 touch, engine::Vec2 offset) const;

    PerTooth addPerTooth(const char* image, int zOrder = 0) const;
    PerTooth addHiddenPerTooth(const char* image) const;
    void putOnTooth(engine::Sprite& sprite, int tooth) const;
    void putOnTeeth(const PerTooth& sprites, ToothIndices teeth) const;
    void shrink(const PerTooth& sprites, ToothIndices teeth, float factor) const;
    static void parkAll(const PerTooth& sprites);

    Chairside& chair;
    OpenMouthRig& rig;
    engine::Sprite* hint = nullptr;

private:
    void slideHintIn();

    int& doneFlag;
    const char* const buttonImage;
    const engine::Method selector;
    engine::MenuItem* button = nullptr;
};
