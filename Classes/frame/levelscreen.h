#pragma once

#include <array>

#include "Classes/frame/Screen.h"

/// The carousel of patients: a drag turns it one place, and a tap chooses the one in front.
class levelscreen : public Screen {
public:
    static engine::Ref<levelscreen> create() { return engine::make<levelscreen>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    enum class Direction { left, right };

    void addPatients();
    /// For the patient of `characterSprites[index]`, counted rightwards from the front.
    std::size_t placeOf(std::size_t index) const;
    void step(Direction direction);
    void stopAction();
    void stopMove() { moveLock = false; }
    void chooseTouchedPatient();
    /// Whether the touch is still within a tap's few points sideways of where it began.
    bool withinTapReach() const;
    void back_action() { goToMainMenu(); }

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    /// Forgets the touch, choosing nobody.
    void touchesCancelled(engine::Touches) override { forgetTouch(); }
    /// The next touch starts afresh.
    void forgetTouch();

    float touchBeganX = 0;
    // The same arrangement counted both ways round, from 1 to 4.
    int leftStepState = 1;
    int rightStepState = 1;
    bool moveLock = false;
    bool touchOnCharacter = false;
    bool stepTaken = false;
    // A touch that has turned the carousel chooses nobody.
    bool stepped = false;
    std::array<engine::Sprite*, 4> characterSprites{};
    engine::Sprite* backButton = nullptr;
};
