/*
 * Decodes the game's sound files with the engine's own decoder and measures the left channel as
 * numbers. Each file, whether loop or effect, has to match the format its extension promises, keep
 * its peak within limits and begin and end near zero. Effects must also be short and die away,
 * while loops must have an exact length and meet end to start without a jump. The music and the
 * touch sound get one more check each.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/SoundDecoder.h"
#include "tests/support/Files.h"
#include "tools/replay/Driver.h"

using namespace engine;

namespace {

struct SoundFile {
    std::string name;
    /// A loop's exact length, or the longest that an effect may take.
    double seconds;
};

// 160 * 60 / 112 makes about 85.71 seconds.
const SoundFile music = {"vellmain_BG.m4a", 40 * 4 * 60.0 / 112};

const std::vector<SoundFile> loops = {
    music,
    {"Tooth Brush.m4a", 1.26},
    {"2_sthethoscope.wav", 5.0 / 6},
    {"blood pressure_sound.mp3", 1.2},
    {"thermometer sound.mp3", 5},
    {"heart_beat_sound.m4a", 5.0 / 6},
    {"green_sound11.m4a", 2},
    {"teeth polish machine.m4a", 2},
    {"drayer.mp3", 2},
    {"05.water.mp3", 2},
};

const std::vector<SoundFile> effects = {
    {"touch-sound.m4a", 0.3},  {"On bag.mp3", 1},      {"S_Boy_2.m4a", 2},
    {"Expression (2).m4a", 2}, {"Thank_You.mp3", 3},   {"Applauses.m4a", 3},
    {"injection.mp3", 1},      {"germ.mp3", 1},        {"small_gems_remove.mp3", 0.15},
    {"molarbands.mp3", 0.5},   {"barackets.mp3", 0.3}, {"bonding agent.wav", 0.08},
};

using Wave = std::vector<double>;

std::filesystem::path pathOf(const SoundFile& file) {
    return DriverOptions{}.assets / file.name;
}

/// The left channel as the engine decodes it, from -1 to 1.
Wave waveOf(const SoundFile& file) {
    const DecodedSound sound = decodeSound(pathOf(file));
    // Throwing here lets the callers use front() and back() without checking for an empty wave.
    if (sound.samples.empty()) throw std::runtime_error(file.name + ": " + sound.problem);
    Wave wave;
    for (std::size_t at = 0; at < sound.samples.size(); at += DecodedSound::channels) {
        wave.push_back(sound.samples[at] / 32768.0);
    }
    return wave;
}

std::size_t framesIn(double seconds) {
    return std::lround(seconds * DecodedSound::rate);
}

double peakOf(std::span<const double> wave) {
    const auto [lowest, highest] = std::ranges::minmax(wave);
    // The lowest sample counts too, since a wave may swing further down than up: -0.5 and 0.3 give
    // 0.5.
    return std::max(-lowest, highest);
}

double steepestStepOf(std::span<const double> wave) {
    double steepest = 0;
    for (std::size_t at = 1; at < wave.size(); ++at) {
        steepest = std::max(steepest, std::abs(wave[at] - wave[at - 1]));
    }
    return steepest;
}

bool isWhatItsNameSays(const std::filesystem::path& path) {
    const std::string head = bytesOf(path).substr(0, 1024);
    if (path.extension() == ".m4a") {
        return head.substr(4, 7) == "ftypM4A" && head.find("mp4a") != std::string::npos;
    }
    // A missing pattern gives npos, the largest value there is, so the comparison fails as it
    // should.
    if (path.extension() == ".mp3") return head.find("\xff\xfb") < 64;  // A frame of MPEG-1 layer III.
    return head.substr(8, 8) == "WAVEfmt " && head[20] == 1;            // Format 1 is PCM.
}

void expectWellMade(const SoundFile& file, const Wave& wave) {
    EXPECT_TRUE(isWhatItsNameSays(pathOf(file)));
    // In decibels below full scale: -18 is a peak of about 0.126, and -1 one of about 0.891.
    EXPECT_GT(20 * std::log10(peakOf(wave)), -18) << "too quiet";
    EXPECT_LT(20 * std::log10(peakOf(wave)), -1) << "too near clipping";
    EXPECT_LT(std::abs(wave.front()), 0.01) << "starts with a click";
    EXPECT_LT(std::abs(wave.back()), 0.02) << "ends with a click";
}

TEST(SoundFiles, EffectsAreCleanAndBrief) {
    for (const SoundFile& file : effects) {
        SCOPED_TRACE(file.name);
        const Wave wave = waveOf(file);
        expectWellMade(file, wave);
        EXPECT_LT(wave.size(), framesIn(file.seconds));
        EXPECT_LT(peakOf(std::span(wave).last(framesIn(0.002))), 0.005) << "is cut off";
    }
}

TEST(SoundFiles, LoopsAreCleanAndJoinWithoutAGapOrAJump) {
    for (const SoundFile& file : loops) {
        SCOPED_TRACE(file.name);
        const Wave wave = waveOf(file);
        expectWellMade(file, wave);
        // Any priming or padding that was left in would show in the length.
        EXPECT_EQ(wave.size(), framesIn(file.seconds));
        const std::size_t nearby = framesIn(0.005);
        const double usualStep = std::max(steepestStepOf(std::span(wave).first(nearby)),
                                          steepestStepOf(std::span(wave).last(nearby)));
        // When the loop repeats, the last sample is followed by the first. That step may be no
        // steeper than the steepest within 5 milliseconds of either end, with 0.001 to spare for
        // waves that are nearly flat there.
        EXPECT_LE(std::abs(wave.front() - wave.back()), usualStep + 0.001);
    }
}

TEST(SoundFiles, TheClickSoundsAtOnce) {
    // Relies on the touch sound being first in the list.
    const Wave click = waveOf(effects.front());
    EXPECT_GT(peakOf(std::span(click).first(framesIn(0.02))), 0.9 * peakOf(click));
}

TEST(SoundFiles, TheMusicNeverFallsSilentAndStaysUnderTheEffects) {
    const Wave wave = waveOf(music);
    const std::size_t second = framesIn(1);
    // Whole seconds are measured, so the last 0.71 of the music's 85.71 is left out.
    for (std::size_t at = 0; at + second <= wave.size(); at += second) {
        const double peak = peakOf(std::span(wave).subspan(at, second));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.02), testing::Lt(0.3))) << "in second " << at / second;
    }
}

}  // namespace
