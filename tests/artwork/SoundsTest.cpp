/*
 * Measures the generated sound files to check what a listener would notice: peaks, clicks at loop
 * seams, uneven loudness and effects that sound alike. Recording decodes a file into two channels
 * of floats, and the other helpers work on those. Loudness goes through Weighted and Blocks to
 * either Integrated, for music, or Loudest, for effects. Likeness compares the Spectrogram of two
 * effects. The catalogue decides which effects count as loops and which are exempt from the common
 * level. The expected file counts keep a test from passing on an empty folder.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "common/BuildTools.h"
#include "engine/base/Data.h"
#include "engine/media/MediaDecoder.h"

namespace artwork {
namespace {

namespace fs = std::filesystem;

// The next two paths are built from this one while the program starts, so it has to stay defined
// above them.
const fs::path kSounds = GENERATED_DIR "/sounds";
const fs::path kMusic = kSounds / "resources/Sounds/BGM/PLOX";
const fs::path kEffects = kSounds / "bundled/Sounds/SE";

/// Both channels of a file, as the application's decoder reads it, in -1 to 1.
struct Recording {
    // Read is called until it reports the end, and the samples are looked at after that, so this
    // relies on each call adding to the vector. Dividing by 32768 maps -32768 to exactly -1 and
    // 32767 to just under 1.
    explicit Recording(const fs::path& file) {
        engine::AudioDecoder decoder(engine::MediaInput{.path = file.string()});
        std::vector<engine::StereoSample> samples;
        while (decoder.Read(samples)) {
        }
        for (const engine::StereoSample& sample : samples) {
            channels[0].push_back(sample.left / 32768.0f);
            channels[1].push_back(sample.right / 32768.0f);
        }
    }

    float Peak() const {
        float peak = 0;
        for (const auto& channel : channels) {
            for (const float sample : channel) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    std::vector<float> channels[2];
};

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ending = entry.path().extension().string();
        if (ending == ".wav" || ending == ".ogg") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the order of checks and messages
    // repeatable.
    std::ranges::sort(files);
    return files;
}

/// The names of the effects whose rows in the catalogue say `key`.
std::vector<std::string> EffectsWith(std::string_view key, bool with) {
    // With `with` set, returns the rows that have the key, otherwise those that lack it. Presence
    // alone counts, so a row saying "loop: false" would still be taken for a loop.
    std::vector<std::string> names;
    const engine::Data catalogue = engine::Data::FromYamlFile(ASSETS_DIR "/sounds/catalogue.yaml");
    for (const engine::Data& row : catalogue["effects"].Items()) {
        // Rows without a "no" are left out whichever way `with` is set.
        if (!row.Find("no") || (row.Find(key) != nullptr) != with) continue;
        names.push_back(row.Find("file") ? row["file"].Text() : row["name"].Text());
    }
    return names;
}

/// Weights a channel as ears hear loudness: a shelf that lifts the treble by 4 dB and a cut below 38 Hz.
std::vector<float> Weighted(std::vector<float> samples) {
    // Coefficients of a second-order filter, already divided by the leading feedback term, which
    // is therefore not stored.
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    constexpr double kRate = engine::kAudioRate;
    const double w0 = 2 * std::numbers::pi * 1500 / kRate, alpha = std::sin(w0) / std::sqrt(2.0);
    // The shelf's treble gain is a squared: a is 10^0.1, about 1.26, and its square, about 1.58,
    // is the 4 dB.
    const double a = std::pow(10, 4.0 / 40), c = std::cos(w0), root = std::sqrt(a);
    const double shelf = (a + 1) - (a - 1) * c + 2 * root * alpha;
    const double w1 = 2 * std::numbers::pi * 38 / kRate, alpha1 = std::sin(w1), c1 = std::cos(w1);
    const Biquad stages[] = {
        {a * ((a + 1) + (a - 1) * c + 2 * root * alpha) / shelf, -2 * a * ((a - 1) + (a + 1) * c) / shelf,
         a * ((a + 1) + (a - 1) * c - 2 * root * alpha) / shelf, 2 * ((a - 1) - (a + 1) * c) / shelf,
         ((a + 1) - (a - 1) * c - 2 * root * alpha) / shelf},
        {(1 + c1) / 2 / (1 + alpha1), -(1 + c1) / (1 + alpha1), (1 + c1) / 2 / (1 + alpha1),
         -2 * c1 / (1 + alpha1), (1 - alpha1) / (1 + alpha1)},
    };
    // The stages run in series, the second on the output of the first. Each starts from silence,
    // and its history is kept in doubles because the 38 Hz cut feeds small differences back.
    for (const Biquad& stage : stages) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : samples) {
            const double y =
                stage.b0 * sample + stage.b1 * x1 + stage.b2 * x2 - stage.a1 * y1 - stage.a2 * y2;
            // The older values have to move before the newer ones replace them, and x1 needs the
            // unfiltered input, so the sample is overwritten last.
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = static_cast<float>(y);
        }
    }
    return samples;
}

/// The weighted loudness of each 0.4 s, a tenth of a second apart, in decibels below full scale.
std::vector<double> Blocks(const Recording& recording) {
    // At a rate of 48000, for example, a block has 19200 samples and the next starts 4800 later,
    // so neighbours share three quarters.
    constexpr size_t kBlock = engine::kAudioRate * 2 / 5, kHop = kBlock / 4;
    std::vector<double> energy;
    for (const auto& channel : recording.channels) {
        std::vector<float> heard = Weighted(channel);
        // Pads a shorter sound to one full block, so the result has at least one level. An effect
        // of 0.2 s is thus averaged with as much silence, which costs it 3 dB.
        heard.resize(std::max(heard.size(), kBlock));
        for (size_t start = 0, i = 0; start + kBlock <= heard.size(); start += kHop, ++i) {
            double sum = 0;
            for (size_t n = start; n < start + kBlock; ++n) sum += heard[n] * heard[n];
            // The first channel creates the entries and the second adds to them. The channels'
            // powers are summed, not averaged, so the same signal on both reads 3 dB above one
            // alone.
            if (energy.size() <= i) energy.push_back(0);
            energy[i] += sum / kBlock;
        }
    }
    std::vector<double> levels;
    // The small term keeps the logarithm finite: digital silence reads as -120 dB.
    for (const double block : energy) levels.push_back(10 * std::log10(block + 1e-12));
    return levels;
}

/// The loudness of the whole, leaving out the quiet stretches.
double Integrated(const Recording& recording) {
    // Averages twice. The first pass takes blocks above -70 dB, the second those above that mean
    // less 10. For blocks of -20, -20 and -50 the first mean is about -21.8, so the floor is
    // -31.8, the -50 drops out and the result is -20. At least one block has to exceed -70, or
    // there is nothing to divide by.
    const std::vector<double> levels = Blocks(recording);
    const auto mean = [&](double floor) {
        double sum = 0;
        int count = 0;
        for (const double level : levels) {
            // Powers are averaged, not decibels, so loud blocks weigh more.
            if (level > floor) sum += std::pow(10, level / 10), ++count;
        }
        return 10 * std::log10(sum / count);
    };
    return mean(mean(-70) - 10);
}

/// The loudness of the loudest 0.4 s: what is heard of a short effect.
double Loudest(const Recording& recording) {
    return std::ranges::max(Blocks(recording));
}

TEST(Sounds, NothingComesNearFullScale) {
    const std::vector<fs::path> files = FilesBelow(kSounds);
    EXPECT_GT(files.size(), 200u);
    // A peak of 0.9 lies about 0.9 dB below full scale.
    for (const fs::path& file : files) EXPECT_LT(Recording(file).Peak(), 0.9f) << file;
}

// A jump at the seam that is larger than the steps on either side of it is heard as a click each time round.
TEST(Sounds, EachLoopJoinsWithoutAClick) {
    std::vector<fs::path> loops = FilesBelow(kMusic);
    for (const std::string& name : EffectsWith("loop", true)) loops.push_back(kEffects / (name + ".wav"));
    // Four of these are the music files that the next test counts, which leaves five looping
    // effects.
    EXPECT_EQ(loops.size(), 9u);
    constexpr size_t kBeside = 4;
    for (const fs::path& file : loops) {
        const Recording loop(file);
        for (const auto& channel : loop.channels) {
            ASSERT_GT(channel.size(), 1000u) << file;
            const size_t end = channel.size();
            // Four steps of 16-bit audio as a minimum, so that a loop with nearly silent ends may
            // still differ by a few steps at the seam.
            float beside = 4.0f / 32768;
            // Compares the first five samples and the last five pairwise; the length check above
            // keeps these indices in range.
            for (size_t i = 1; i <= kBeside; ++i) {
                beside = std::max({beside, std::abs(channel[i] - channel[i - 1]),
                                   std::abs(channel[end - i] - channel[end - i - 1])});
            }
            // Playback goes from the last sample straight to the first. With a largest
            // neighbouring step of 0.01, a jump of up to 0.02 passes.
            EXPECT_LE(std::abs(channel.front() - channel.back()), 2 * beside) << file;
        }
    }
}

TEST(Sounds, TheMusicLoopsAreEquallyLoudAndSoAreTheEffects) {
    std::vector<double> music;
    for (const fs::path& file : FilesBelow(kMusic)) music.push_back(Integrated(Recording(file)));
    ASSERT_EQ(music.size(), 4u);
    EXPECT_LE(std::ranges::max(music) - std::ranges::min(music), 2.0) << testing::PrintToString(music);

    // Rows that set a level of their own are meant to stand out or stay back.
    std::map<double, std::string> effects;
    // Sorted by loudness, the map has the quietest effect first and the loudest last, with their
    // names at hand for the message. Of two equally loud effects one is kept, which leaves the
    // range unchanged.
    for (const std::string& name : EffectsWith("level", false))
        effects.emplace(Loudest(Recording(kEffects / (name + ".wav"))), name);
    ASSERT_GT(effects.size(), 30u);
    EXPECT_LE(effects.rbegin()->first - effects.begin()->first, 6.0)
        << effects.begin()->second << " and " << effects.rbegin()->second;
}

/// The energy in each third of an octave from 80 Hz up, for each 23 ms, in decibels.
std::vector<std::vector<float>> Spectrogram(const Recording& recording) {
    constexpr size_t kFrame = 1024;
    // Three bands to the octave make seven octaves, from 80 to 10240 Hz.
    constexpr int kBands = 21;
    std::vector<std::vector<float>> frames;
    const std::vector<float>& samples = recording.channels[0];
    // Frames do not overlap. A last partial frame counts if it is at least half full: 1536 samples
    // give two frames, 1500 give one. Below 512 there is none, and Likeness needs at least one.
    for (size_t start = 0; start + kFrame <= samples.size() + kFrame / 2; start += kFrame) {
        std::vector<std::complex<double>> bins(kFrame);
        for (size_t n = 0; n < kFrame && start + n < samples.size(); ++n) {
            // Fades the frame in and out, so its cut edges do not smear energy over the other
            // bands.
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / kFrame);
            bins[n] = samples[start + n] * window;
        }
        // An in-place radix-2 transform.
        for (size_t i = 1, j = 0; i < kFrame; ++i) {
            // Reorders the input by reversed index bits, with j counting up from the top bit: for
            // i of 1, 2, 3 it is 512, 256, 768. Swapping just when i is below j keeps a pair from
            // being swapped back.
            size_t bit = kFrame >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(bins[i], bins[j]);
        }
        for (size_t length = 2; length <= kFrame; length <<= 1) {
            const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / length);
            for (size_t i = 0; i < kFrame; i += length) {
                std::complex<double> w = 1;
                for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                    // Both values are copied first, since the two lines below overwrite their
                    // places.
                    const std::complex<double> even = bins[i + k], odd = bins[i + k + length / 2] * w;
                    bins[i + k] = even + odd;
                    bins[i + k + length / 2] = even - odd;
                }
            }
        }
        std::vector<float> bands(kBands);
        // Bin 0 has no frequency to take a logarithm of, and for real input the upper half mirrors
        // the lower.
        for (size_t k = 1; k < kFrame / 2; ++k) {
            const double hertz = static_cast<double>(k) * engine::kAudioRate / kFrame;
            // For 440 Hz, three times log2(5.5) is 7.4, so band 7. Rounding down matters below 80
            // Hz: 70 Hz gives -0.6, which a plain cast would put into band 0.
            const int band = static_cast<int>(std::floor(3 * std::log2(hertz / 80)));
            if (band >= 0 && band < kBands) bands[band] += static_cast<float>(std::norm(bins[k]));
        }
        for (float& band : bands) band = 10 * std::log10(band + 1e-9f);
        frames.push_back(std::move(bands));
    }
    return frames;
}

/// 1 for two spectrograms that rise and fall together everywhere; the shorter one is padded with silence.
double Likeness(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b) {
    const size_t frames = std::max(a.size(), b.size()), bands = a.front().size();
    const auto at = [&](const auto& s, size_t frame, size_t band) {
        // The same -90 dB that Spectrogram gives a band without energy.
        return frame < s.size() ? s[frame][band] : -90.0f;
    };
    // Taking out each mean makes this a correlation, between -1 and 1, so a mere difference in
    // volume hardly counts. Neither input may be flat, since its spread is a divisor.
    double meanA = 0, meanB = 0;
    for (size_t f = 0; f < frames; ++f) {
        for (size_t k = 0; k < bands; ++k) meanA += at(a, f, k), meanB += at(b, f, k);
    }
    meanA /= static_cast<double>(frames * bands), meanB /= static_cast<double>(frames * bands);
    double ab = 0, aa = 0, bb = 0;
    for (size_t f = 0; f < frames; ++f) {
        for (size_t k = 0; k < bands; ++k) {
            const double x = at(a, f, k) - meanA, y = at(b, f, k) - meanB;
            ab += x * y, aa += x * x, bb += y * y;
        }
    }
    return ab / std::sqrt(aa * bb);
}

TEST(Sounds, EveryEffectCanBeToldFromTheOthers) {
    std::vector<std::pair<std::string, std::vector<std::vector<float>>>> effects;
    for (const fs::path& file : FilesBelow(kEffects))
        effects.emplace_back(file.stem().string(), Spectrogram(Recording(file)));
    ASSERT_GT(effects.size(), 50u);
    // Takes each pair once; the spectrograms were made beforehand, so no file is decoded again for
    // every comparison.
    for (size_t i = 0; i < effects.size(); ++i) {
        for (size_t j = i + 1; j < effects.size(); ++j) {
            const double likeness = Likeness(effects[i].second, effects[j].second);
            EXPECT_LT(likeness, 0.9) << effects[i].first << " and " << effects[j].first;
        }
    }
}

}  // namespace
}  // namespace artwork
