#pragma once

#include <string>
#include <string_view>

/// The game that the cross-promotion service recommends.
struct Promotion {
    std::string name;
    std::string package;

    /// Cuts both out by byte positions, from an answer like `{"Name":"Kite Day","Id":"org.kites"}`.
    /// Any other bytes give wrong or empty texts, and do no harm.
    static Promotion cutFrom(std::string_view answer);
};

/// The package's store page. The package is percent-encoded, so that it cannot add parameters of its own.
std::string storeLink(std::string_view package);
