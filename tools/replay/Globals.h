#pragma once

#include <string_view>
#include <variant>
#include <vector>

struct Global {
    std::string_view name;
    std::variant<int*, bool*, float*> variable;
};

/// The game's global state, by name.
const std::vector<Global>& globals();

/// Gives each the value that it had at the first call, as a new process would.
void restoreGlobals();
