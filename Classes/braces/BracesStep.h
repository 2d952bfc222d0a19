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
    /// In the order they are offered.
    enum class Tool {
        none = 0,
        molarBands = 1,
        bondingAgent = 2,
        brackets = 3,
        wire = 4,
        elasticLigatures = 5
    };

    engine::Node& scene;
    OpenMouthRig& rig;
    /// Sets a step's flag, and sparkles.
    std::function<void(int& flag)> completeStep;
    PerTooth teeth{};
    /// Each step enters itself.
    std::array<BracesStep*, 5> steps{};
    /// The step that gets the touches. It need not be the one on offer.
    Tool activeTool = Tool::none;

    BracesStep*& step(Tool tool) { return steps.at(static_cast<std::size_t>(tool) - 1); }
    BracesStep* stepInHand() { return activeTool == Tool::none ? nullptr : step(activeTool); }
};

/// One of the five steps of a fitting: its button on the tray, its hint, and what a finger does with it.
class BracesStep : protected DesignScale {
public:
    static constexpr int trayDepth = 100;

    struct Finger {
        engine::Vec2 point;
        engine::Vec2 onPatient;  ///< In the space of the patient layer, which may be zoomed.
    };

    BracesStep(const BracesStep&) = delete;
    BracesStep& operator=(const BracesStep&) = delete;

    /// The button stays parked until the step is offered.
    virtual void createButton() = 0;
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
    virtual void touchMoved(const Finger& finger) = 0;
    virtual void touchEnded() = 0;

protected:
    using Tool = Chairside::Tool;
    using ToothIndices = std::span<const int>;

    /// What every step has. The step itself holds and creates its button and its hint.
    struct Basics {
        Tool kind;
        int& doneFlag;
        engine::MenuItem*& button;
        engine::Sprite*& hint;
    };

    static constexpr engine::Vec2 stepHome{330, 100};
    static constexpr int toolDepth = 150;
    static constexpr float buttonSlideSeconds = 0.7f;

    BracesStep(Chairside& chair, const Basics& basics);
    ~BracesStep() = default;

    /// Lays out what the step works with, as it is offered.
    virtual void prepare() {}
    virtual void showAsFitted() {}
    /// Another step is taking the touches over, so this one will not see its finger lift.
    virtual void putAway() {}

    /// Makes this the step that gets the touches, and has the patient keep still for it.
    void takeInHand();
    void complete() { chair.completeStep(basics.doneFlag); }
    engine::Node& menu() const { return *basics.button->parent(); }
    void stepSlideIn(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float seconds) const;

    engine::MenuItem* addStepButton(const char* image, const engine::Method& selector) const;
    /// A tool, a wire or a hint: parked, in front of the tray and the teeth, and keeping its shape.
    engine::Sprite* addInFront(engine::Node& parent, const char* image) const;
    /// An unseen box on the patient, for hit tests.
    engine::Sprite* addProbe(const char* image) const;
    /// Moves a probe to an offset from the finger, measured on the patient and so zoomed with it.
    void placeProbe(engine::Sprite& probe, const Finger& finger, engine::Vec2 offset) const;

    PerTooth addPerTooth(const char* image, int zOrder = 0) const;
    PerTooth addHiddenPerTooth(const char* image) const;
    void putOnTooth(engine::Sprite& sprite, int tooth) const;
    void putOnTeeth(const PerTooth& sprites, ToothIndices teeth) const;
    void shrink(const PerTooth& sprites, ToothIndices teeth, float factor) const;
    static void parkAll(const PerTooth& sprites);

    Chairside& chair;
    OpenMouthRig& rig;

private:
    void slideHintIn();

    const Basics basics;
};
