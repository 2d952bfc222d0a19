/*
 * Feeds short scripts to runScript through string streams and checks the dump, the queued random
 * numbers and the errors for bad lines. Game state carries over from one run() to the next, while
 * line numbers start again with each script.
 */
#include "tools/replay/Script.h"

#include <sstream>

#include "tests/support/Game.h"

using testing::HasSubstr;

namespace {

std::string run(Game& game, const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream answers;
    runScript(game, commands, answers);
    return answers.str();
}

}  // namespace

TEST(Script, ADumpTellsWhatHappenedSinceTheLastOne) {
    Game game({.adId = "\"\xFF"});
    run(game, "wait 1.505\ndump\n\nrandom 7 4294967295\ndown 3 386 309\nup 3 386 309\nwait 0.5");
    const std::string dump = run(game, "dump");
    for (const char* piece :
         {R"({"time":2.0000,"screen":"levelscreen")", R"("sound_On_Off":1,)",
          R"({"image":"mainbg.png","x":384,"y":512,"box":[0,0,768,1024],"opacity":255})",
          R"("played":["touch-sound.m4a"])", R"("urls":["admob\u0022\ufffd"],"missing":[]})"}) {
        EXPECT_THAT(dump, HasSubstr(piece));
    }
    // The numbers come back in the order the script gave them, the second being the largest 32
    // bits can hold.
    EXPECT_EQ(engine::chance().arc4random(), 7U);
    EXPECT_EQ(engine::chance().arc4random(), 4294967295U);
    EXPECT_THAT(run(game, "back\nwait 0.1\nback\nwait 0.1\ntap 1 1\ndump"), HasSubstr(R"("screen":"ended")"));
}

TEST(Script, ALineThatCannotBeUnderstoodEndsItWithItsNumber) {
    Game game;
    for (const char* line : {"dance", "tap 1", "tap 1 2 3", "tap 1 x", "tap nan 1", "down", "move 0 1 2 3",
                             "wait -1", "random -1"}) {
        EXPECT_THAT([&] { run(game, std::string("wait 0\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2:")))
            << line;
    }
}
