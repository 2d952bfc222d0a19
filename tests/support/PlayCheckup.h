#pragma once

#include <array>

#include "tests/support/Game.h"

/// A tool as it looks on the screen.
struct CheckupToolLook {
    const char* button;
    const char* picture;
    engine::Vec2 workingEnd;  ///< From the finger.
    const char* target;       ///< What the working end is aimed at; of several, the rearmost.
    const char* sound;
    const int* doneFlag;
    double readingSeconds;  ///< From the finger's lift until the step is done.
};

namespace checkup {

inline constexpr CheckupToolLook brush{
    .button = "brush_button",
    .picture = "brushusedtool",
    .workingEnd = {-90, 15},
    .target = "_lips_17",
    .sound = "Tooth Brush.m4a",
    .doneFlag = &var_nb_brush,
    .readingSeconds = 0,
};
inline constexpr CheckupToolLook stethoscope{
    .button = "sthethoscope_button",
    .picture = "sthethoscopeused",
    .workingEnd = {-60, -50},
    .target = "indicat",
    .sound = "2_sthethoscope.wav",
    .doneFlag = &var_nb_stethoscop,
    .readingSeconds = 5.3,
};
inline constexpr CheckupToolLook cuff{
    .button = "bloodpreasure_button",
    .picture = "bloodpresharpart1",
    .workingEnd = {-12, -110},
    .target = "indicat",
    .sound = "blood pressure_sound.mp3",
    .doneFlag = &var_nb_bloodpreser,
    .readingSeconds = 6.3,
};
inline constexpr CheckupToolLook thermometer{
    .button = "thermometer_button",
    .picture = "thermometerused",
    .workingEnd = {0, 0},
    .target = "thermometerindicator",
    .sound = "thermometer sound.mp3",
    .doneFlag = &var_nb_thermometer,
    .readingSeconds = 5,
};
inline constexpr CheckupToolLook heartbeat{
    .button = "heartbeat_button",
    .picture = "heartbeatused",
    .workingEnd = {-40, 100},
    .target = "indicat",
    .sound = "heart_beat_sound.m4a",
    .doneFlag = &var_nb_hertbeat,
    .readingSeconds = 5.3,
};

inline constexpr std::array readingTools{stethoscope, cuff, thermometer, heartbeat};
inline constexpr std::array allTools{brush, stethoscope, cuff, thermometer, heartbeat};

/// Long enough for the bag to open, at the start or after a tool was let go or finished its reading.
inline constexpr double bagOpensSeconds = 1.7;

}  // namespace checkup

/// Plays the check-up as a child would: by touches aimed at what is drawn.
class CheckupPlayer {
public:
    /// Every aim is off by `miss`.
    explicit CheckupPlayer(Game& game, engine::Vec2 miss = {}) : game(game), miss(miss) {}

    /// All five steps, from the moment the screen opens. It doesn't press the arrow.
    void playAll();
    /// The tool's whole step, from the open bag until the bag is open again.
    void use(const CheckupToolLook& tool);

    /// Takes the tool from the open bag and holds it clear of every target until the patient is still.
    void pickUp(const CheckupToolLook& tool);
    /// Brings the held tool's working end to its target in a single move, so that only the aim counts.
    void aim(const CheckupToolLook& tool);
    /// Scrubs to and fro across the grin with the held brush, one move a frame.
    void scrub(int moves);

private:
    engine::Vec2 fingerOnTarget(const CheckupToolLook& tool) const;

    Game& game;
    const engine::Vec2 miss;
};
