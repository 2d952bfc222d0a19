/*
 * Checks the audio engine in three ways: on a clock that frames push forward with the sound off,
 * in real time through SDL's dummy and disk drivers, and by calling the decoder directly. A test
 * calls start() before it uses audio(), since that builds the Runtime. The disk driver writes what
 * the device is given to a recording, which heard() reads back for comparison with freshly decoded
 * samples. Problems reach the tests through the log callback, which collects them in errors.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "engine/Runtime.h"
#include "engine/audio/SoundDecoder.h"
#include "tests/support/Files.h"
#include "tools/replay/Driver.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

using Samples = std::vector<std::int16_t>;

constexpr double frame = 1.0 / 60;
const std::string click = "touch-sound.m4a";
const std::string buzz = "teeth polish machine.m4a";
const std::string squeak = "germ.mp3";
const std::string thump = "2_sthethoscope.wav";

/// An engine whose asset folder holds a few of the game's sounds, and whatever else a test puts there.
class AudioTest : public Test {
protected:
    AudioTest() {
        fs::create_directories(folder);
        for (const std::string& name : {click, buzz, squeak, thump}) {
            write(name, bytesOf(DriverOptions{}.assets / name));
        }
    }

    ~AudioTest() override {
        // The runtime goes first, while the folder it reads from and the errors its log callback
        // writes to still exist.
        runtime.reset();
        fs::remove_all(folder);
        unsetenv("SDL_AUDIODRIVER");
    }

    /// With one of SDL's audio drivers, or else with the sound off.
    void start(const char* driver = nullptr) {
        // Both variables have to be set before the Runtime is built, as SDL takes its driver and
        // the disk driver's output path from the environment.
        if (driver) setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        std::map<std::string, std::string> settings = {{"assets", folder}, {"sound", driver ? "on" : "off"}};
        // emplace destroys an earlier Runtime before it builds the new one, so a test may call
        // start() more than once. A setting that isn't in the map reads as an empty string.
        runtime.emplace(Platform{
            .setting = [settings](const std::string& name) mutable { return settings[name]; },
            .openUrl = {},
            .log = [this](Severity, const std::string& line) { errors.push_back(line); },
        });
    }

    void write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    static void wait(double seconds) {
        // Time is rounded to whole frames, 0.4 s being 24 of them, and no real time is spent.
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) audio().advance(frame);
    }

    /// Runs frames in real time, as a device needs.
    static void playUntil(const std::function<bool()>& done) {
        for (int frames = 0; !done(); ++frames) {
            // Gives up after 1800 frames, about 30 s. A failed ASSERT leaves only this function,
            // so the calling test still runs on.
            ASSERT_LT(frames, 60 * 30);
            std::this_thread::sleep_for(std::chrono::duration<double>(frame));
            audio().advance(frame);
        }
    }

    static void playToTheEnd(const std::string& file) {
        audio().playEffect(file);
        // Waits for every voice of this file, so a healthy one that loops would hold it up until
        // the frame limit.
        playUntil([&] { return std::ranges::count(audio().voices(), file, &Audio::Voice::file) == 0; });
    }

    /// What the disk driver has been given so far, from the first sound on.
    Samples heard() const {
        const std::string bytes = bytesOf(recording);
        // An odd last byte, half of a sample, is dropped by the division.
        Samples samples(bytes.size() / 2);
        std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        return withoutLeadIn(std::move(samples));
    }

    Samples samplesOf(const std::string& name, int times = 1) const {
        const Samples once = decodeSound(folder / name).samples;
        Samples all;
        while (times-- > 0) all.insert(all.end(), once.begin(), once.end());
        // Trimmed after the repeats are joined, so silence at the joins stays in and only the very
        // start is cut.
        return withoutLeadIn(std::move(all));
    }

    static Samples withoutLeadIn(Samples samples) {
        // The recording may begin with silence from before the first sound, so both sides of a
        // comparison lose their leading zeros. Samples that are all zero come back empty.
        samples.erase(samples.begin(), std::ranges::find_if(samples, [](int sample) { return sample != 0; }));
        return samples;
    }

    static std::vector<EffectId> ids() {
        std::vector<EffectId> all;
        for (const Audio::Voice& voice : audio().voices()) all.push_back(voice.id);
        return all;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // It is declared before recording, which is built from it.
    const fs::path folder = fs::path(TempDir()) / ("audio-test-" + std::to_string(getpid()));
    const fs::path recording = folder / "recording.raw";
    std::vector<std::string> errors;
    std::optional<Runtime> runtime;
};

TEST_F(AudioTest, AnEffectLastsItsRealLengthNotCountingPausesAndItsIdThenMeansNothing) {
    start();
    const EffectId once = audio().playEffect(thump);
    const EffectId loop = audio().playEffect(buzz, Repeat::loop);
    wait(0.4);
    audio().pauseAllEffects();
    wait(5);
    audio().resumeEffect(once);
    wait(0.4);
    EXPECT_THAT(ids(), ElementsAre(once, loop));
    // The effect has had 0.4 + 0.4 s and is still there; 0.1 s more ends it. Its length is thus
    // between 0.8 and 0.9 s, and the 5 s pause didn't count.
    wait(0.1);
    EXPECT_THAT(ids(), ElementsAre(loop));

    const EffectId successor = audio().playEffect(thump, Repeat::loop);
    audio().resumeAllEffects();
    // The id belongs to an effect that has ended, and must not reach the successor that plays the
    // same file.
    audio().stopEffect(once);
    audio().pauseEffect(EffectId::none);
    wait(10);
    EXPECT_THAT(ids(), ElementsAre(loop, successor));
    EXPECT_THAT(audio().voices(), Each(Field(&Audio::Voice::paused, false)));

    const EffectId last = audio().playEffect(click);
    audio().stopLoopingEffects();
    EXPECT_THAT(ids(), ElementsAre(last));
}

TEST_F(AudioTest, TheOldestVoiceGivesWayInAllAndPerFile) {
    start();
    std::vector<EffectId> started;
    for (int number = 0; number < 20; ++number) {
        const std::string name = std::to_string(number) + ".wav";
        // Copies under different names keep the limit per file out of this half, so that only the
        // limit of 16 in all applies: of 20 voices the first 4 go.
        fs::copy(folder / thump, folder / name);
        audio().pauseAllEffects();
        started.push_back(audio().playEffect(name, Repeat::loop));
    }
    EXPECT_THAT(ids(), ElementsAreArray(started.end() - 16, started.end()));

    audio().stopAllEffects();
    for (int rub = 0; rub < 50; ++rub) {
        audio().pauseAllEffects();
        started.push_back(audio().playEffect(buzz, Repeat::loop));
    }
    // Of 50 loops of one file just the last two are left, and pausing the earlier ones did not
    // protect them.
    EXPECT_THAT(ids(), ElementsAreArray(started.end() - 2, started.end()));
    EXPECT_FALSE(audio().voices().back().paused);
}

TEST_F(AudioTest, AnEffectAskedForOnEveryFrameIsNotRestartedOnEveryFrame) {
    start();
    double longestLoop = 0;
    double longestOnce = 0;
    for (int move = 0; move < 60; ++move) {
        audio().playEffect(buzz, Repeat::loop);
        audio().playEffect(squeak);
        wait(frame);
        for (const Audio::Voice& voice : audio().voices()) {
            double& longest = voice.file == buzz ? longestLoop : longestOnce;
            longest = std::max(longest, voice.secondsPlayed);
        }
    }
    // The loop has played for the whole 60 frames, so no request restarted it. The one-shot gets
    // past 0.1 s, where a restart on each frame would hold it near 1/60 s.
    EXPECT_NEAR(longestLoop, 1, frame);
    EXPECT_THAT(longestOnce, AllOf(Gt(0.1), Lt(0.2)));
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamedOnceAndTheRestPlaysOn) {
    write("empty.wav", "");
    write("words.mp3", "Open wide, please.");
    write("cut.m4a", bytesOf(folder / buzz).substr(0, 300));
    // The cast gives both entries one type, which a braced list in a range-based for needs.
    for (const char* driver : {static_cast<const char*>(nullptr), "dummy"}) {
        start(driver);
        for (const std::string name : {"absent.mp3", "empty.wav", "words.mp3", "cut.m4a"}) {
            errors.clear();
            audio().playMusic(name, Repeat::loop);
            audio().playEffect(name, Repeat::loop);
            // Music, a looping effect and a one-shot have now all asked for the bad file, and its
            // voices must go away by themselves, even the looping one.
            playToTheEnd(name);
            playToTheEnd(click);
            EXPECT_THAT(errors, ElementsAre(HasSubstr(name)));
        }
    }
}

TEST_F(AudioTest, AGarbledFileGivesSoundOrAReasonAndNeverACrash) {
    // A fixed seed makes each run garble the same bytes, so a failing round can be repeated.
    std::mt19937 random(1);
    for (const std::string& name : {click, squeak, thump}) {
        const std::string whole = bytesOf(folder / name);
        for (int round = 0; round < 60; ++round) {
            std::string garbled =
                whole.substr(0, round % 4 == 0 ? 1 + random() % whole.size() : whole.size());
            // The headers are where damage does most harm.
            const std::size_t reach = std::min<std::size_t>(garbled.size(), 40U << (round % 9));
            for (int flip = 0; flip < 4; ++flip) garbled[random() % reach] = static_cast<char>(random());
            write(name, garbled);
            const DecodedSound sound = decodeSound(folder / name, 5);
            // Exactly one of the two may be empty: there is either sound or a reason, never both
            // and never neither.
            EXPECT_NE(sound.samples.empty(), sound.problem.empty()) << name << " in round " << round;
        }
    }
}

TEST_F(AudioTest, WithoutADeviceItSaysSoOnceAndCarriesOn) {
    start("no-such-driver");
    audio().playMusic(buzz, Repeat::loop);
    playToTheEnd(click);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no sound device")));
}

TEST_F(AudioTest, TheDeviceIsGivenALoopSampleForSampleAcrossItsJoin) {
    start("disk");
    const Samples expected = samplesOf(squeak, 3);
    audio().playMusic(squeak, Repeat::loop);
    playUntil([&] { return heard().size() >= expected.size(); });
    Samples opening = heard();
    // The recording may have run on past three rounds. Taking the smaller size keeps a short one
    // from being padded with zeros.
    opening.resize(std::min(opening.size(), expected.size()));
    EXPECT_TRUE(opening == expected);
}

TEST_F(AudioTest, TheDeviceIsGivenNothingThatIsMutedPausedOrStoppedEvenBeforeItWasDecoded) {
    start("disk");
    audio().playMusic(buzz, Repeat::loop);
    audio().pauseMusic();
    // Pausing and stopping come straight after the request, before the device can have been given
    // much, so even the opening samples would show up in the recording.
    audio().pauseEffect(audio().playEffect(thump, Repeat::loop));
    audio().stopEffect(audio().playEffect(buzz, Repeat::loop));
    audio().setEffectsVolume(0);
    playToTheEnd(squeak);
    audio().setMusicVolume(0);
    audio().resumeMusic();
    audio().setEffectsVolume(1);
    playToTheEnd(click);
    // Shuts the audio down so that the recording is finished before it is read.
    runtime.reset();

    const Samples all = heard();
    Samples onlyTheClick = samplesOf(click);
    // Pads the click with silence up to the recording's length. A recording shorter than the click
    // still fails, because the click is never cut.
    onlyTheClick.resize(std::max(all.size(), onlyTheClick.size()));
    EXPECT_TRUE(all == onlyTheClick);
}

TEST_F(AudioTest, TheFrameThreadDoesNoDecoding) {
    start("dummy");
    const fs::path tune = DriverOptions{}.assets / "vellmain_BG.m4a";
    fs::copy(tune, folder);
    // This thread's own processor time, which a busy machine does not stretch.
    const auto timeOf = [](const std::function<void()>& work) {
        timespec before{};
        timespec after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        work();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        return static_cast<double>(after.tv_sec - before.tv_sec) +
               1e-9 * static_cast<double>(after.tv_nsec - before.tv_nsec);
    };
    const double playing = timeOf([&] {
        audio().playMusic(tune.filename(), Repeat::loop);
        wait(0.2);
        playToTheEnd(click);
    });
    // The decoder runs on this thread here, so its full cost is counted. The frames above, whose
    // sleeping costs no processor time, must need less than a quarter of it.
    EXPECT_LT(playing, timeOf([&] { decodeSound(tune); }) / 4);
}

}  // namespace
