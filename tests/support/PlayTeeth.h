#pragma once

#include "tests/support/Game.h"

/// Plays the teeth screen as a child would: by touches aimed at what is drawn, whatever the layouts.
/// Every step expects the tool column to be out, and leaves the screen at rest with the column out again.
class TeethPlayer {
public:
    /// Every aim is off by `miss`; on a single tooth by two fifths of it.
    explicit TeethPlayer(Game& game, engine::Vec2 miss = {}) : game(game), miss(miss) {}

    /// All germs and the five steps, from the moment the screen opens. It doesn't press the arrow.
    void playAll();

    void pluckBlueGerms();
    void burstSmallGerms();
    /// These two leave the dirt whose image starts with `spared`, if that is given.
    void polish(const std::string& spared = "");
    void removeStains(const std::string& spared = "");
    void seatSyringe();
    void pushPlunger();
    void pullTooth();
    void spray();
    void dry();

    struct HandTool {
        const char* button;
        engine::Vec2 tipFromFinger;  ///< Where its picture shows the working end.
    };
    static constexpr HandTool polisher{"1_teethpolish", {-5, 135}};
    static constexpr HandTool stainRemover{"2_teethblackpart", {-90, 68}};
    static constexpr HandTool sprayGun{"4_water", {60, 50}};
    static constexpr HandTool dryer{"5_drayer", {75, 120}};

    /// Takes a tool and holds it until the patient has zoomed in.
    void take(const HandTool& tool);
    /// Wiggles the tool's tip on a point, one move a frame.
    void work(const HandTool& tool, engine::Vec2 point, double seconds);
    void putBack();

    /// The middle of the mouth, wherever zoom and head have taken it.
    static engine::Vec2 mouth();

private:
    void rubAway(const HandTool& tool, const std::string& dirt, const std::string& spared);

    Game& game;
    const engine::Vec2 miss;
};
