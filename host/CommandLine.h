#pragma once

#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

/// Options by name, without their dashes; a switch has an empty value. Throws std::invalid_argument for an
/// option that is neither a switch nor a valued one, or that lacks its value.
inline std::map<std::string, std::string> parseOptions(std::span<char*> arguments,
                                                       const std::set<std::string>& switches,
                                                       const std::set<std::string>& valued) {
    std::map<std::string, std::string> options;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string argument = arguments[index];
        const std::string name = argument.starts_with("--") ? argument.substr(2) : "";
        if (switches.contains(name)) {
            options[name] = "";
        } else if (!valued.contains(name)) {
            throw std::invalid_argument("unknown option " + argument);
        } else if (++index == arguments.size()) {
            throw std::invalid_argument(argument + " needs a value");
        } else {
            options[name] = arguments[index];
        }
    }
    return options;
}
