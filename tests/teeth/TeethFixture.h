#pragma once

#include "Classes/teeth/Char1_Phase1.h"
#include "tests/support/PlayTeeth.h"

/// Each is numbered from 1.
struct Layouts {
    int plaque = 1;
    int stains = 1;
    int smallGerms = 1;
    int blueGerms = 1;
};

class Teeth : public testing::Test {
protected:
    static constexpr engine::Vec2 bareWall{300, 1000};
    static constexpr const char* badTooth = "secondview_character1_orignal_teeth1.";

    /// Opens the screen and waits for the tools to come out.
    void open(const Layouts& layouts = {}, int patient = 1) {
        for (const int layout : {layouts.blueGerms, layouts.plaque, layouts.stains, layouts.smallGerms}) {
            engine::chance().foretell(layout - 1);
        }
        game.open<Char1_Phase1>(patient);
        game.wait(2);
    }

    static std::vector<int> flags() {
        return {var_nb_teethpolish, var_nb_bleckpartremove, var_nb_injection, var_nb_waterspray,
                var_nb_waterdrayer};
    }
    static std::size_t sparkles() { return Game::particles("right_particle.plist").size(); }
    static float zoom() { return Game::drawn("secondview_character1_lipbg").node->parent()->scale().x; }

    /// The numbers in the names of the pictures drawn that start like this.
    static std::vector<int> numbersOf(const std::string& prefix) {
        std::vector<int> numbers;
        for (const DrawnSprite& sprite : Game::allDrawn(prefix)) {
            numbers.push_back(std::stoi(sprite.image.substr(prefix.size())));
        }
        return numbers;
    }

    Game game;
    TeethPlayer child{game};
};
