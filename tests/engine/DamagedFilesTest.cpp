/*
 * Feeds broken picture and particle files to the game and checks that each is reported once while
 * the game keeps running. The fixture fills a temporary folder with links to the real assets, and
 * damage() puts bad files beside them. expectOneErrorEach() then shows every bad file twice and
 * looks at the errors that were collected.
 */
#include <unistd.h>

#include <fstream>

#include "tests/support/Files.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The game's assets, and beside them damaged copies.
class DamagedFiles : public testing::Test {
protected:
    static fs::path linkAssets() {
        fs::path folder = fs::temp_directory_path() / ("toothy-assets-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const auto& entry : fs::directory_iterator(DriverOptions().assets)) {
            // Links are enough, and remove_all deletes the links without following them to the
            // real assets.
            fs::create_symlink(entry, folder / entry.path().filename());
        }
        return folder;
    }
    ~DamagedFiles() override { fs::remove_all(folder); }

    std::vector<std::string> damage(const std::string& file) const {
        const std::string whole = bytesOf(folder / file);
        std::string garbled = whole;
        // The first half stays whole, so the damage lies behind an intact header: in 3000 bytes it
        // hits 1500, 1503 and so on.
        for (std::size_t at = whole.size() / 2; at < whole.size(); at += 3) {
            garbled[at] = static_cast<char>(at * 31);
        }

        std::vector<std::string> names;
        for (const std::string& content :
             {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() / 2), garbled}) {
            // The number gives a new name, such as 0play.png, since writing to the linked name
            // would overwrite the real asset.
            names.push_back(std::to_string(names.size()) + file);
            std::ofstream(folder / names.back()) << content;
        }
        names.push_back("absent-" + file);
        return names;
    }

    template <class Kind>
    void expectOneErrorEach(const std::string& file) {
        for (const std::string& name : damage(file)) {
            // As on two visits to a screen.
            for (int visit = 0; visit < 2; ++visit) {
                Node* node = stage.addChild(Kind::create(name));
                game.wait(0.2);
                game.shot();
                node->removeFromParent();
                // With the node gone the texture can be dropped, so the second visit has to ask
                // for the file again without a second error.
                textures().removeUnused();
            }
            EXPECT_THAT(std::exchange(game.happened.errors, {}), ElementsAre(HasSubstr(name)));
        }
    }

    // The order matters: the folder must be filled before the game starts with it, and the game
    // must exist before it shows the stage.
    const fs::path folder = linkAssets();
    Game game{{.assets = folder}};
    Layer& stage = game.show(Layer::create());
};

}  // namespace

TEST_F(DamagedFiles, APictureGivesOneErrorAndTheGameGoesOn) {
    expectOneErrorEach<Sprite>("play.png");
    EXPECT_THAT(game.happened.missing, ElementsAre("absent-play.png"));
}

TEST_F(DamagedFiles, AParticleFileGivesOneErrorAndTheGameGoesOn) {
    expectOneErrorEach<ParticleSystem>("right_particle.plist");
}
