/*
 * Ties the names of the game's global variables to their addresses, so that tools can read them by
 * name and put them back. One table serves both uses: a variable that isn't in it is neither
 * reported nor restored.
 */
#include "tools/replay/Globals.h"

#include <functional>

#include "Classes/frame/GlobalState.h"

// Holds pointers, not values, so a reader sees what each variable is at that moment.
const std::vector<Global>& globals() {
    static const std::vector<Global> all{
        {"enter_character", &enter_character},
        {"sound_On_Off", &sound_On_Off},
        {"alertopen", &alertopen},
        {"checkwinsize", &checkwinsize},
        {"Light_Color_Tag", &Light_Color_Tag},
        {"LightSelectionCheck", &LightSelectionCheck},
        {"var_nb_brush", &var_nb_brush},
        {"var_nb_stethoscop", &var_nb_stethoscop},
        {"var_nb_thermometer", &var_nb_thermometer},
        {"var_nb_bloodpreser", &var_nb_bloodpreser},
        {"var_nb_hertbeat", &var_nb_hertbeat},
        {"var_nb_teethpolish", &var_nb_teethpolish},
        {"var_nb_bleckpartremove", &var_nb_bleckpartremove},
        {"var_nb_injection", &var_nb_injection},
        {"var_nb_waterspray", &var_nb_waterspray},
        {"var_nb_waterdrayer", &var_nb_waterdrayer},
        {"var_nb_clipmoral", &var_nb_clipmoral},
        {"var_nb_clipbonding", &var_nb_clipbonding},
        {"var_nb_clipbrackets", &var_nb_clipbrackets},
        {"var_nb_clipwier", &var_nb_clipwier},
        {"var_nb_clipelastic", &var_nb_clipelastic},
        {"getposX", &getposX},
        {"getposY", &getposY},
    };
    return all;
}

// The first call takes the snapshot, so it has to come before the game changes anything. A counter
// that stood at 3 then would go back to 3 at every later call.
void restoreGlobals() {
    static const std::vector<std::function<void()>> restorers = [] {
        std::vector<std::function<void()>> all;
        for (const Global& global : globals()) {
            std::visit(
                [&all](auto* variable) {
                    // The copy keeps the variable's own type, which lets int, bool and float share
                    // one list.
                    all.emplace_back([variable, start = *variable] { *variable = start; });
                },
                global.variable);
        }
        return all;
    }();
    for (const auto& restore : restorers) restore();
}
