#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

/// All the luck of a run, which its seed repeats exactly.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : game(seed), looks(~seed) {}

    /// The game's random number: any 32-bit value.
    std::uint32_t arc4random() {
        if (foretold.empty()) return game();
        const std::uint32_t value = foretold.front();
        foretold.pop_front();
        return value;
    }

    /// Queues a value for `arc4random` to give before it draws again.
    void foretell(std::uint32_t value) { foretold.push_back(value); }

    /// From -1 to 1, for particles. It has its own source, so looks never change play.
    float scatter() { return std::uniform_real_distribution<float>(-1, 1)(looks); }

private:
    std::mt19937 game;
    std::mt19937 looks;
    std::deque<std::uint32_t> foretold;
};

Chance& chance();

}  // namespace engine
