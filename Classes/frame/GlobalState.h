#pragma once

#include <array>

// What the screens share. It lives as long as the process, and only the frame thread touches it.

inline int enter_character = 0;  ///< The chosen patient, 1 to 4.
inline int sound_On_Off = 1;
inline int alertopen = 1;       ///< The promotion's answer is looked at only while this is 1.
inline int checkwinsize = 100;  ///< 1 selects the tall layout.

inline int Light_Color_Tag = 1;           ///< The lamp's colour, 1 to 9.
inline bool LightSelectionCheck = false;  ///< The light overlay has closed since it was last asked for.

// The fifteen steps: each is 1 once it is done.
inline int var_nb_brush = 0;
inline int var_nb_stethoscop = 0;
inline int var_nb_thermometer = 0;
inline int var_nb_bloodpreser = 0;
inline int var_nb_hertbeat = 0;
inline int var_nb_teethpolish = 0;
inline int var_nb_bleckpartremove = 0;
inline int var_nb_injection = 0;
inline int var_nb_waterspray = 0;
inline int var_nb_waterdrayer = 0;
inline int var_nb_clipmoral = 0;
inline int var_nb_clipbonding = 0;
inline int var_nb_clipbrackets = 0;
inline int var_nb_clipwier = 0;
inline int var_nb_clipelastic = 0;

inline constexpr std::array stepDoneFlags{
    &var_nb_brush,        &var_nb_stethoscop,  &var_nb_thermometer,     &var_nb_bloodpreser,
    &var_nb_hertbeat,     &var_nb_teethpolish, &var_nb_bleckpartremove, &var_nb_injection,
    &var_nb_waterspray,   &var_nb_waterdrayer, &var_nb_clipmoral,       &var_nb_clipbonding,
    &var_nb_clipbrackets, &var_nb_clipwier,    &var_nb_clipelastic,
};

inline void resetStepDoneFlags() {
    for (int* flag : stepDoneFlags) *flag = 0;
}

// Where a scroll strip's item was last tapped.
inline float getposX = 0;
inline float getposY = 0;
