// Measures frame times, launch time and memory. It is meant for the software renderer on a quiet machine.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/graphics/Renderer.h"
#include "tests/support/PlayReward.h"
#include "tests/support/PlayThrough.h"

using namespace engine;

namespace {

double millisecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0
                          : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// A line of /proc/<process>/status.
double megabytes(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

void drawAndFinish() {
    director().draw();
    glFinish();
}

struct ScreenTimes {
    std::vector<double> frames;
    std::vector<double> logic;
    std::vector<double> floors;
    double slowestArrival = 0;
};

// Draws every frame, and books it, with the touches before it, to the screen that it shows.
class TimedGame : public Game {
public:
    void touch(TouchPhase phase, const std::vector<Touch>& touches) override {
        touchTime += millisecondsFor([&] { Game::touch(phase, touches); });
    }

    std::map<std::string, ScreenTimes> times;

private:
    void playFrame() override {
        const Scene* before = director().runningScene();
        const double logic = std::exchange(touchTime, 0) + millisecondsFor([this] { Game::playFrame(); });
        const double frame = logic + millisecondsFor(drawAndFinish);
        ScreenTimes& booked = times[screen()];
        if (director().runningScene() == before) {
            booked.frames.push_back(frame);
            booked.logic.push_back(logic);
            // Taken in between, the floor meets the same load on the machine as the frames do.
            if (booked.frames.size() % 10 == 0)
                booked.floors.push_back(millisecondsFor([this] { drawFloor(); }));
        } else {
            // The frame before may have been the one that built the new screen.
            booked.slowestArrival = std::max(booked.slowestArrival, lastFrame + frame);
        }
        lastFrame = frame;
    }

    // A clear and one blended picture over the whole screen.
    void drawFloor() const {
        DrawList list(director().winSize());
        list.add({.texture = floorPicture.get(), .size = list.target(), .transform = {}, .opacity = 200});
        renderer().drawScreen(list, director().viewport());
        glFinish();
    }

    const Ref<Texture> floorPicture = textures().get("ipad.png");
    double touchTime = 0;
    double lastFrame = 0;
};

// What a play-through alone would leave out: the lamp lit in a chosen colour, idle faces, and scribbling.
void makeBusy(Game& game) {
    game.wait(5);
    if (game.isDrawn("playarea_light_btn_Off")) {
        game.tap({640, 735});
        game.wait(1);
        game.tapOn("Light_Menu");
        game.wait(1);
        game.tapOn("playarea_light_btn_Off");
    }
    if (game.screen() != "Design") return;
    for (int brush = 1; brush <= 12; ++brush) {
        play::chooseBrush(game, brush);
        game.down({30, 280});
        for (const Vec2 corner : {Vec2{740, 990}, {30, 990}, {740, 280}, {30, 280}}) game.slide(corner, 0.1);
        game.up();
    }
}

struct Visits {
    std::map<std::string, ScreenTimes> times;
    double peakMegabytes = 0;
};

const Visits& visits() {
    static const Visits measured = [] {
        TimedGame game;
        for (int patient = 1; patient <= 4; ++patient)
            playThrough(game, patient, [&game] { makeBusy(game); });
        return Visits{game.times, megabytes("self", "VmHWM:")};
    }();
    return measured;
}

// The time is the screen's median frame.
void frames(benchmark::State& state, const char* screen) {
    const ScreenTimes& times = visits().times.at(screen);
    const double median = percentile(times.frames, 0.5);
    const double floor = percentile(times.floors, 0.5);
    for ([[maybe_unused]] auto once : state) state.SetIterationTime(median / 1000);
    state.counters = {
        {"floor_ms", floor},
        {"x_floor", median / floor},
        {"p99_ms", percentile(times.frames, 0.99)},
        {"logic_ms", percentile(times.logic, 0.5)},
        {"logic_p99_ms", percentile(times.logic, 0.99)},
        {"arrival_ms", times.slowestArrival},
        {"peak_MB", visits().peakMegabytes},
    };
}

// The real program, on the display if there is one, until it says that its first frame is up.
void launch(benchmark::State& state) {
    const std::string command = std::string(std::getenv("DISPLAY") ? "unset SDL_VIDEODRIVER; "
                                                                   : "export SDL_VIDEODRIVER=offscreen; ") +
                                "echo $$; SDL_AUDIODRIVER=dummy exec \"$DENTIST\" --verbose 2>&1";
    setenv("DENTIST", (installFolder() / "bin" / "dentist").c_str(), 1);
    for ([[maybe_unused]] auto once : state) {
        Owned<std::FILE, pclose> output;
        std::array<char, 256> line{};
        const auto readLine = [&] { return std::fgets(line.data(), line.size(), output.get()) != nullptr; };
        int process = 0;
        bool shown = false;
        const double milliseconds = millisecondsFor([&] {
            output.reset(popen(command.c_str(), "r"));
            if (readLine()) process = std::stoi(line.data());
            while (!shown && readLine()) shown = std::string_view(line.data()).starts_with("first frame");
        });
        if (!shown) return state.SkipWithError("the game did not start");
        state.SetIterationTime(milliseconds / 1000);
        std::this_thread::sleep_for(std::chrono::seconds(2));  // For the sounds to be decoded.
        state.counters["menu_MB"] = megabytes(std::to_string(process), "VmHWM:");
        kill(process, SIGTERM);
    }
}

// Draws twice a second, which is enough to have every picture loaded.
class SketchyGame : public Game {
    void playFrame() override {
        Game::playFrame();
        if (++frame % 30 == 0) drawAndFinish();
    }

    long frame = 0;
};

void fiftyVisits(benchmark::State& state) {
    SketchyGame game;
    for ([[maybe_unused]] auto once : state) {
        const double milliseconds = millisecondsFor([&] {
            for (int visit = 1; visit <= 50; ++visit) {
                playThrough(game, visit % 4 + 1);
                EXPECT_THAT(std::exchange(game.happened, {}).errors, testing::IsEmpty());
                if (visit % 10 == 0)
                    state.counters[formatted("after_%d_MB", visit)] = megabytes("self", "VmRSS:");
            }
        });
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["peak_MB"] = megabytes("self", "VmHWM:");
}

}  // namespace

int main(int argc, char** argv) {
    const auto add = [](const std::string& name, int runs, auto... measurement) {
        benchmark::RegisterBenchmark(name.c_str(), measurement...)
            ->Iterations(runs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("launch", 5, launch);
    for (const char* screen : screenNames) add(std::string("frames/") + screen, 1, frames, screen);
    add("fifty_visits", 1, fiftyVisits);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
