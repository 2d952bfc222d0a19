/*
 * Tests the offer that the main menu fetches over HTTP and shows as an alert. A local server plays
 * the promotion host with a good, odd, broken or missing answer; the game is started against it,
 * awaitAnswer() lets the request finish, and the labels, opened links and log show what came of
 * it. expectUsableMenu() then checks that nothing blocks the menu; it ends in the carousel, so
 * checks on the menu itself must come before it.
 */
#include "Classes/frame/Promotion.h"

#include <chrono>

#include "Classes/frame/HelloWorld.h"
#include "tests/support/Game.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace testing;
using namespace std::literals;

namespace {

const std::string kiteDay = LoopbackServer::httpReply(R"({"Name":"Kite Day","Id":"org.kites_2"})");
constexpr const char* okButton = "alert_button1";
constexpr const char* cancelButton = "alert_button2";

/// Lets the request end, however busy the machine, and the menu settle.
void awaitAnswer(Game& game) {
    // Twice the longest wait, so that a request which runs into its time limit also ends within
    // it.
    http().awaitResponses(2 * HttpClient::longestWait);
    game.wait(1.2);
}

// Needs the sound to be on at the start and leaves it off.
void expectUsableMenu(Game& game) {
    EXPECT_THAT(game.labels(), IsEmpty());
    game.tapOn("soundon.png");
    EXPECT_EQ(sound_On_Off, 0);
    game.tapOn("play.png");
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "levelscreen");
}

TEST(Promotion, IsCutOutByBytePositions) {
    const std::string longest(35, 'n');
    const struct {
        std::string answer, name, package;
    } cases[] = {
        {R"({"Name":"Kite Day","Id":"org.kites"})", "Kite Day", "org.kites"},
        {"123456789" + longest + R"(","Id":"p"})", longest, "p"},
        {"123456789" + longest + R"(more","Id":"p"})", longest, "p"},
        {R"({"Name":"A: B","Id":"p"})", "A: B", R"(B","Id":"p)"},
        {"1:3,5678:Kites", "Kit", ""},
        {"123456789,:", "", ""},
        {"short", "", ""},
    };
    // The name starts after nine bytes, the length of {"Name":", whatever they hold, and is cut at
    // 35. The package starts two bytes after the next colon and drops the answer's last two bytes;
    // with "A: B" that colon is the one inside the name, hence B","Id":"p.
    for (const auto& [answer, name, package] : cases) {
        EXPECT_THAT(Promotion::cutFrom(answer), FieldsAre(name, package)) << answer;
    }
}

TEST(Promotion, IsOfferedOnceAndOkOpensItsStorePage) {
    const LoopbackServer server(kiteDay);
    Game game({.promoHost = server.host()});
    awaitAnswer(game);
    EXPECT_THAT(game.labels(),
                UnorderedElementsAre("FREE for a limited time! Try it Now?", "Kite Day", "OK", "Cancel"));
    EXPECT_EQ(game.timesLogged("GET test1 completed"), 1);

    game.press(okButton, Game::frameSeconds);
    EXPECT_THAT(game.labels(), IsEmpty());
    EXPECT_THAT(game.happened.urls, ElementsAre("market://details?id=org.kites_2"));

    game.open<HelloWorld>();
    awaitAnswer(game);
    // Both visits asked the server, but only the first showed the offer.
    EXPECT_THAT(server.requests(), AllOf(SizeIs(2), Each("GET /BranteloService.aspx HTTP/1.1")));
    expectUsableMenu(game);
}

TEST(Promotion, AlertDimsAndBlocksTheMenuUntilCancelled) {
    const LoopbackServer server(kiteDay);
    Game game({.promoHost = server.host()});
    awaitAnswer(game);
    const DrawnSprite backdrop = game.drawn("Background.png");
    EXPECT_EQ(backdrop.opacity, 150);
    EXPECT_TRUE(backdrop.box.contains({0, 0}) && backdrop.box.contains({768, 1024}));

    // From here on a click sound would mean that a tap got through to the menu.
    game.happened.played.clear();
    for (const char* image : {"name.png", "more.png", "play.png", "soundon.png"}) game.tapOn(image);
    game.wait(0.1);
    EXPECT_THAT(game.happened.played, IsEmpty());

    game.press(cancelButton, Game::frameSeconds);
    EXPECT_THAT(game.happened.urls, IsEmpty());
    expectUsableMenu(game);
}

TEST(Promotion, OddAnswersAreShownHarmlesslyAndCannotAddToTheLink) {
    const std::string longAnswer = R"({"Name":"Long","Id":")" + std::string(3000, 'p') + "\"}";
    // Controls, C1 ones too, are dumped as '?'; other characters, and bytes that are none, stay.
    const struct {
        // Adjacent literals are split where a digit would otherwise join the hex escape before it.
        // The byte 9B alone is dumped as '?', but in C3 9B it is part of a character and stays.
        std::string body, name, id, dumped;
    } cases[] = {
        {"", "", "", ""},
        {"123456789%s%n\0\xFF\xC3\",\"Id\":\"a&b=%d \0\xFF~-\"}"s, "%s%n\0\xFF\xC3"s,
         "a%26b%3D%25d%20%00%FF~-", "123456789%s%n?\xFF\xC3\",\"Id\":\"a&b=%d ?\xFF~-\"}"},
        {longAnswer, "Long", std::string(3000, 'p'), longAnswer},
        {"{\"Name\":\"\x1B[2J\xC2\x9B"
         "31m\xC2\x9D"
         "0;t\x07\xC2\xA0\xC3\x9B\x9B\",\"Id\":\"p\"}",
         "\x1B[2J\xC2\x9B"
         "31m\xC2\x9D"
         "0;t\x07\xC2\xA0\xC3\x9B\x9B",
         "p", "{\"Name\":\"?[2J?31m?0;t?\xC2\xA0\xC3\x9B?\",\"Id\":\"p\"}"},
    };
    for (const auto& [body, name, id, dumped] : cases) {
        const LoopbackServer server(LoopbackServer::httpReply(body));
        // Starts before the game so that the dump is caught; GetCapturedStdout() has to end it
        // before the next round starts another.
        internal::CaptureStdout();
        Game game({.promoHost = server.host()});
        awaitAnswer(game);
        EXPECT_EQ(internal::GetCapturedStdout(), "Http Test, dump data: " + dumped + "\n");
        game.shot();
        EXPECT_THAT(game.labels(), Contains(name));
        game.press(okButton, Game::frameSeconds);
        // Reserved bytes are percent-encoded, & as %26 and = as %3D, so the whole id remains one
        // value.
        EXPECT_THAT(game.happened.urls, ElementsAre("market://details?id=" + id));
        expectUsableMenu(game);
    }
}

TEST(Promotion, FailedRequestsLeaveTheMenuUsableAndCloseTheGate) {
    const LoopbackServer huge(LoopbackServer::httpReply(std::string(HttpClient::longestAnswer + 1, 'x')));
    const LoopbackServer notHttp("\x16\x03 %n nonsense\r\n\r\n");
    const LoopbackServer cutShort(kiteDay.substr(0, kiteDay.size() - 5));
    const LoopbackServer broken(LoopbackServer::httpReply("Sorry", "500 Internal Server Error"));
    // The temporary server is gone after this line, so nothing listens at its address.
    const std::string refusing = LoopbackServer("").host();
    for (const std::string& host :
         {""s, refusing, huge.host(), notHttp.host(), cutShort.host(), broken.host()}) {
        SCOPED_TRACE(host);
        Game game({.promoHost = host});
        awaitAnswer(game);
        EXPECT_THAT(game.happened.log,
                    IsSupersetOf({StartsWith("response failed"), StartsWith("error buffer: ")}));
        EXPECT_EQ(alertopen, 1000);
        expectUsableMenu(game);
    }
}

TEST(Promotion, ASilentServerHoldsNothingUpAndIsGivenUpOn) {
    const LoopbackServer server(std::nullopt);
    Game game({.promoHost = server.host()});
    game.wait(1.2);
    // Passes while the request is still open, as the absence of any response in the log confirms.
    expectUsableMenu(game);
    EXPECT_EQ(game.timesLogged("response"), 0);
    awaitAnswer(game);
    EXPECT_EQ(game.timesLogged("response failed"), 1);
}

TEST(Promotion, AnAnswerThatComesAfterTheMenuWasLeftIsNeverShown) {
    const LoopbackServer server(kiteDay);
    Game game({.promoHost = server.host()});
    game.show(Layer::create());
    awaitAnswer(game);
    // The answer was still handled after the menu was gone, and the next visit must not show it
    // either.
    EXPECT_EQ(game.timesLogged("on openalert methid"), 1);

    game.open<HelloWorld>();
    awaitAnswer(game);
    expectUsableMenu(game);
}

TEST(Promotion, QuittingWithARequestInFlightIsPrompt) {
    const LoopbackServer server(std::nullopt);
    // Held in an optional so that reset() can put the game's destruction inside the timed part.
    std::optional<Game> game(std::in_place, DriverOptions{.promoHost = server.host()});
    while (server.requests().empty()) game->wait(0.1);

    const auto start = std::chrono::steady_clock::now();
    game->back();
    game->wait(Game::frameSeconds);
    EXPECT_EQ(game->screen(), "ended");
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpClient::longestWait / 4);
}

}  // namespace
