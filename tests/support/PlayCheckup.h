#pragma once

#include <array>

#include "Classes/frame/GlobalState.h"
#include "tools/replay/Driver.h"

// Plays the check-up as a child does, by touches aimed at what is drawn. Every aim is off by `miss`.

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

inline constexpr CheckupToolLook brush{"brush_button",    "brushusedtool", {-90, 15}, "_lips_17",
                                       "Tooth Brush.m4a", &var_nb_brush,   0};
inline constexpr CheckupToolLook stethoscope{"sthethoscope_button", "sthethoscopeused", {-60, -50}, "indicat",
                                             "2_sthethoscope.wav",  &var_nb_stethoscop, 5.3};
inline constexpr CheckupToolLook cuff{"bloodpreasure_button",     "bloodpresharpart1", {-12, -110}, "indicat",
                                      "blood pressure_sound.mp3", &var_nb_bloodpreser, 6.3};
inline constexpr CheckupToolLook thermometer{
    "thermometer_button",    "thermometerused",   {0, 0}, "thermometerindicator",
    "thermometer sound.mp3", &var_nb_thermometer, 5};
inline constexpr CheckupToolLook heartbeat{"heartbeat_button",     "heartbeatused",  {-40, 100}, "indicat",
                                           "heart_beat_sound.m4a", &var_nb_hertbeat, 5.3};

inline constexpr std::array readingTools{stethoscope, cuff, thermometer, heartbeat};
inline constexpr std::array allTools{brush, stethoscope, cuff, thermometer, heartbeat};

/// Long enough for the bag to open, at the start or after a tool was let go or finished its reading.
inline constexpr double bagOpensSeconds = 1.7;

/// Takes the tool from the open bag and holds it clear of every target until the patient has stopped moving.
void pickUp(Driver& game, const CheckupToolLook& tool, engine::Vec2 miss = {});
/// Brings the held tool's working end to its target in a single move, so that only the aim counts.
void aim(Driver& game, const CheckupToolLook& tool, engine::Vec2 miss = {});
/// Scrubs to and fro across the grin with the held brush, one move a frame.
void scrub(Driver& game, int moves, engine::Vec2 miss = {});
/// The tool's whole step, from the open bag until the bag is open again.
void use(Driver& game, const CheckupToolLook& tool, engine::Vec2 miss = {});

}  // namespace checkup

/// All five steps, on a check-up that has just opened. It leaves the arrow to the next screen unpressed.
void playCheckup(Driver& game, engine::Vec2 miss = {});
