#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Music.h"
#include "Noise.h"
#include "Voices.h"

namespace synth {
namespace {

using Wave = Oscillator::Wave;
using Filter = Biquad::Type;

constexpr float kEffectPeak = 0.63f;   // about -4 dBFS: clear, never clipping
constexpr float kQuietPeak = 0.5f;     // about -6 dBFS: soft textures (swishes, rubs)
constexpr float kLoopPeak = 0.32f;     // about -10 dBFS: sounds that run while the finger is down
constexpr float kBuzzPeak = 0.3f;      // about -10 dBFS: the clipper buzz is dense, so it sounds loud at a low peak
constexpr float kClickPeak = 0.85f;    // about -1.4 dBFS: clicks too short to sound loud at a lower peak
constexpr float kVoiceRms = 0.14f;     // about -17 dBFS: the happy voices
constexpr double kEdgeFade = 0.004;    // seconds: the click-free start and end of every one-shot

Sound Finish(Sound s, float peak) {
    s.FadeIn(kEdgeFade);
    s.FadeOut(kEdgeFade * 4);
    s.NormalisePeak(peak);
    return s;
}

// --- interface ---------------------------------------------------------------------------

Sound MenuSelect() {
    Sound s(0.3);
    s.Mix(Mallet(1318.5, 0.25), 0.0, 0.8);  // E6
    s.Mix(Mallet(1760.0, 0.25), 0.07);      // A6
    return Finish(s, kEffectPeak * 0.85f);
}

Sound MenuCancel() {
    Sound s(0.3);
    s.Mix(Mallet(880.0, 0.25), 0.0);        // A5
    s.Mix(Mallet(659.3, 0.25), 0.08, 0.8);  // E5
    return Finish(s, kEffectPeak * 0.8f);
}

Sound ToolSelect() {
    // A little rising "bloop" with a bright mallet on top: something was picked up.
    Sound s(0.3);
    Sound sweep(0.09);
    double phase = 0.0;
    for (int i = 0; i < sweep.size(); ++i) {
        const double along = static_cast<double>(i) / sweep.size();
        phase += (480.0 + 620.0 * along) / kSampleRate;
        sweep[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::sin(kPi * along));
    }
    s.Mix(sweep, 0.0, 0.7);
    s.Mix(Mallet(1568.0, 0.22, 0.2), 0.045, 0.6);  // G6
    return Finish(s, kEffectPeak * 0.85f);
}

Sound Capture() {
    // A camera shutter: the blade's click open, a tiny thump, the click closed.
    Sound s(0.3);
    s.Mix(NoiseBurst(11, 0.0, Envelope(0.0005, 0.0, 1.0, 0.03), Filter::BandPass, 2600, 2200, 1.4), 0.0);
    s.Mix(Tone(Wave::Sine, 160, 0.0, Envelope(0.001, 0.0, 1.0, 0.05)), 0.0, 0.5);
    s.Mix(NoiseBurst(12, 0.0, Envelope(0.0005, 0.0, 1.0, 0.04), Filter::BandPass, 1900, 1500, 1.4), 0.085, 0.8);
    return Finish(s, kClickPeak);
}

// --- scissors and clippers ---------------------------------------------------------------

// A snip: the blades' metallic "shk" as they meet, a short ring, and the softer close.
Sound Snip(double metalHz, double closeAt, std::uint32_t seed) {
    Sound s(0.2);
    s.Mix(NoiseBurst(seed, 0.0, Envelope(0.0005, 0.0, 1.0, 0.05), Filter::BandPass, metalHz, metalHz * 0.8, 3.0),
          0.0);
    s.Mix(NoiseBurst(seed + 1, 0.0, Envelope(0.0005, 0.0, 1.0, 0.02), Filter::HighPass, 5000, 5000, 0.7), 0.0, 0.4);
    s.Mix(Bell(metalHz * 0.55, 0.09, {{1.0, 1.0, 0.08}, {1.51, 0.5, 0.05}}), 0.002, 0.12);
    s.Mix(NoiseBurst(seed + 2, 0.0, Envelope(0.0005, 0.0, 1.0, 0.02), Filter::BandPass, metalHz * 0.6,
                     metalHz * 0.6, 2.0),
          closeAt, 0.5);
    return Finish(s, kClickPeak);
}

// The clippers' motor: a hum at `hz` (sagging by `sag` of itself over the sound, as a blade
// meets wool) with the blade's rattle on top. `crunch` adds the grains of wool being cut.
Sound Buzz(double seconds, double hz, double sag, int crunch, std::uint32_t seed) {
    Sound s(seconds);
    Oscillator hum(Wave::Square);
    Oscillator over(Wave::Saw, 0.25);
    Biquad warm(Filter::LowPass, 1100, 0.8);
    Biquad rattleBand(Filter::BandPass, 3200, 1.2);
    Noise noise(seed);
    double phase = 0.0;
    for (int i = 0; i < s.size(); ++i) {
        const double along = static_cast<double>(i) / s.size();
        const double f = hz * (1.0 - sag * std::sin(kPi * along));
        phase += f / kSampleRate;
        // The rattle comes in bursts once per motor cycle.
        const double cycle = phase - std::floor(phase);
        const float rattle = rattleBand.Process(noise.Next()) * static_cast<float>(std::exp(-cycle * 6.0));
        const float body = warm.Process(0.6f * hum.Next(f) + 0.3f * over.Next(2 * f));
        s[i] = body + 0.5f * rattle;
    }
    Noise when(seed + 7);
    for (int k = 0; k < crunch; ++k) {
        const double at = when.Range(0.02f, static_cast<float>(seconds * 0.8));
        const double hzGrain = when.Range(1800.0f, 4200.0f);
        s.Mix(NoiseBurst(seed + 100 + static_cast<std::uint32_t>(k), 0.0, Envelope(0.0005, 0.0, 1.0, 0.012),
                         Filter::BandPass, hzGrain, hzGrain, 1.5),
              at, when.Range(0.25f, 0.6f));
    }
    return s;
}

Sound ClippersIdle() {
    // 120 Hz over exactly one second, so the hum's cycles line up across the loop's seam.
    Sound s = Buzz(1.35, 120.0, 0.0, 0, 21);
    s.LoopByCrossfade(1.0, 0.3);
    s.NormalisePeak(kBuzzPeak * 0.6f);  // it hums under every clip
    return s;
}

Sound ClippersCutting() {
    Sound s = Buzz(0.7, 120.0, 0.1, 14, 31);
    s.FadeOut(0.08);
    return Finish(s, kBuzzPeak);
}

Sound Clip(double seconds, double hz, int crunch, std::uint32_t seed) {
    Sound s = Buzz(seconds, hz, 0.12, crunch, seed);
    s.FadeIn(0.01);
    s.FadeOut(seconds * 0.35);
    return Finish(s, kBuzzPeak);
}

// --- comb, swipe, spray, towel, dryer --------------------------------------------------

// A comb stroke: a breathy swish whose colour follows the stroke, with the teeth ticking
// through the wool.
Sound Comb(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    Sound s(seconds);
    Noise noise(seed);
    Biquad band(Filter::BandPass, fromHz, 1.1);
    for (int i = 0; i < s.size(); ++i) {
        const double along = static_cast<double>(i) / s.size();
        band.Set(fromHz * std::pow(toHz / fromHz, along), 1.1);
        const double swell = std::pow(std::sin(kPi * along), 1.5);
        s[i] = band.Process(noise.Next()) * static_cast<float>(swell);
    }
    Noise ticks(seed + 3);
    for (double t = 0.02; t < seconds - 0.03; t += ticks.Range(0.011f, 0.019f)) {
        const double swell = std::sin(kPi * t / seconds);
        s.Mix(NoiseBurst(seed + static_cast<std::uint32_t>(t * 1000), 0.0, Envelope(0.0003, 0.0, 1.0, 0.004),
                         Filter::BandPass, 4200, 4200, 2.0),
              t, static_cast<float>(0.5 * swell));
    }
    return Finish(s, kQuietPeak);
}

Sound ToolSwipe() {
    Sound s(0.4);
    Noise noise(41);
    Biquad band(Filter::BandPass, 500, 1.4);
    for (int i = 0; i < s.size(); ++i) {
        const double along = static_cast<double>(i) / s.size();
        band.Set(500 + 2200 * std::sin(kPi * along * 0.8), 1.4);
        s[i] = band.Process(noise.Next()) * static_cast<float>(std::pow(std::sin(kPi * along), 2.0));
    }
    return Finish(s, kQuietPeak);
}

Sound Hairspray() {
    // A steady fine hiss with a slight flutter from the nozzle.
    Sound s(1.3);
    Noise noise(51);
    Biquad low(Filter::HighPass, 2400, 0.7);
    Biquad soft(Filter::LowPass, 9000, 0.7);
    for (int i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double flutter = 1.0 + 0.06 * std::sin(2 * kPi * 7.0 * t);
        s[i] = soft.Process(low.Process(noise.Next())) * static_cast<float>(flutter);
    }
    s.LoopByCrossfade(1.0, 0.3);
    s.NormalisePeak(kLoopPeak);
    return s;
}

Sound TowelDry() {
    // A towel rubbed back and forth about three and a half times a second.
    Sound s(1.4);
    Noise noise(61);
    Biquad low(Filter::LowPass, 1500, 0.7);
    for (int i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rub = std::pow(std::abs(std::sin(2 * kPi * 1.75 * t)), 0.8);
        low.Set(900 + 1300 * rub, 0.7);
        s[i] = low.Process(noise.Next()) * static_cast<float>(rub);
    }
    s.FadeIn(0.08);
    s.FadeOut(0.35);
    return Finish(s, kQuietPeak);
}

// The hair dryer's fan and motor; `windDown` lets both fall away over the sound.
Sound Dryer(double seconds, bool windDown) {
    Sound s(seconds);
    Noise noise(71);
    Biquad air(Filter::LowPass, 2200, 0.7);
    Biquad rumble(Filter::BandPass, 550, 1.0);
    Oscillator motor(Wave::Triangle);
    for (int i = 0; i < s.size(); ++i) {
        const double along = static_cast<double>(i) / s.size();
        const double fall = windDown ? std::exp(-3.0 * along) : 1.0;
        air.Set(300 + 1900 * fall, 0.7);
        rumble.Set(200 + 350 * fall, 1.0);
        const float n = noise.Next();
        s[i] = static_cast<float>(fall) * (air.Process(n) + 0.6f * rumble.Process(n) +
                                           0.12f * motor.Next(190.0 * (0.4 + 0.6 * fall)));
    }
    return s;
}

Sound Hairdryer() {
    Sound s = Dryer(1.8, false);
    s.LoopByCrossfade(1.5, 0.3);  // 190 Hz x 1.5 s is a whole number of motor cycles
    s.NormalisePeak(kLoopPeak);
    return s;
}

Sound HairdryerOff() {
    Sound s = Dryer(1.4, true);
    s.FadeIn(0.01);  // it follows the running dryer, so only a short ramp
    s.FadeOut(0.3);
    s.NormalisePeak(kLoopPeak * 1.1f);
    return s;
}

// --- grower ----------------------------------------------------------------------------

// Magic: a quick run of glassy bells over a soft rising shimmer.
Sound Grower(const std::vector<double>& notes, double spacing, std::uint32_t seed) {
    Sound s(0.2 + spacing * static_cast<double>(notes.size()) + 0.5);
    const std::vector<Partial> glass{{1.0, 1.0, 0.5}, {2.76, 0.25, 0.18}, {5.4, 0.08, 0.08}};
    for (size_t k = 0; k < notes.size(); ++k) {
        s.Mix(Bell(notes[k], 0.55, glass), spacing * static_cast<double>(k), 0.7f);
    }
    s.Mix(NoiseBurst(seed, 0.1, Envelope(0.05, 0.0, 1.0, 0.3), Filter::BandPass, 6000, 9500, 3.0), 0.0, 0.25f);
    Sound rise(0.3);
    double phase = 0.0;
    for (int i = 0; i < rise.size(); ++i) {
        const double along = static_cast<double>(i) / rise.size();
        phase += (500.0 * std::pow(2.4, along)) / kSampleRate;
        rise[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::sin(kPi * along));
    }
    s.Mix(rise, 0.0, 0.2f);
    s.FadeOut(0.15);
    return Finish(s, kEffectPeak * 0.85f);
}

// --- bubbles -----------------------------------------------------------------------------

Sound Bubbling(double seconds, int count, double loHz, double hiHz, std::uint32_t seed) {
    Sound s(seconds);
    Noise pick(seed);
    for (int k = 0; k < count; ++k) {
        const double at = pick.Range(0.0f, static_cast<float>(seconds - 0.08));
        const double hz = loHz * std::pow(hiHz / loHz, pick.Uniform());
        const double length = pick.Range(0.03f, 0.07f);
        s.Mix(Bloop(hz, length), at, pick.Range(0.4f, 1.0f));
    }
    s.FadeOut(0.1);
    return Finish(s, kEffectPeak * 0.8f);
}

// --- happy voices ------------------------------------------------------------------------

// A child's pleased "aah" (or "ooh"): a gently gliding voice through three formants, the
// resonances that make a vowel. `toF1`/`toF2` let the vowel open while it is sung.
struct Vowel {
    double f1, f2, f3;
};
Sound Ahh(double pitch, double seconds, Vowel from, Vowel to, double rise, std::uint32_t seed) {
    Sound s(seconds);
    Oscillator voice(Wave::Saw);
    Biquad f1(Filter::BandPass, from.f1, 5.0), f2(Filter::BandPass, from.f2, 7.0), f3(Filter::BandPass, from.f3, 9.0);
    Biquad breathBand(Filter::BandPass, 1500, 1.0);
    Noise breath(seed);
    const Envelope shape(0.06, 0.0, 1.0, 0.25);
    for (int i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = t / seconds;
        // Up a little at the start, then down further: a delighted sigh.
        const double contour = 1.0 + rise * std::sin(kPi * std::min(1.0, along * 2.5)) - 0.12 * along;
        const double vibrato = 1.0 + 0.015 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2);
        const double open = std::min(1.0, along * 2.0);
        f1.Set(from.f1 + (to.f1 - from.f1) * open, 5.0);
        f2.Set(from.f2 + (to.f2 - from.f2) * open, 7.0);
        f3.Set(from.f3 + (to.f3 - from.f3) * open, 9.0);
        const float source = voice.Next(pitch * contour * vibrato) + 0.05f * breathBand.Process(breath.Next());
        const float sung = f1.Process(source) + 0.6f * f2.Process(source) + 0.25f * f3.Process(source);
        s[i] = sung * shape.At(t, seconds - 0.25);
    }
    // Vowels differ a lot in how dense they are, so they are matched by RMS, not by peak.
    s = Finish(s, kEffectPeak * 0.85f);
    s.Scale(std::min(1.0f, kVoiceRms / s.Rms()));
    return s;
}

constexpr Vowel kAah{900, 1350, 2900};
constexpr Vowel kOoh{380, 850, 2600};

}  // namespace

const std::map<std::string, Recipes::Recipe>& Recipes::All() {
    static const std::map<std::string, Recipe> recipes{
        {"sfx_menu_select", MenuSelect},
        {"sfx_menu_cancel", MenuCancel},
        {"sfx_tool_select", ToolSelect},
        {"sfx_capture", Capture},
        {"sfx_scissors_snip_01", [] { return Snip(5200, 0.045, 101); }},
        {"sfx_scissors_snip_02", [] { return Snip(6100, 0.038, 202); }},
        {"sfx_scissors_snip_03", [] { return Snip(4600, 0.052, 303); }},
        {"sfx_clippers_idle", ClippersIdle},
        {"sfx_clippers_cutting", ClippersCutting},
        {"sfx_hairspray", Hairspray},
        {"sfx_combing", [] { return Comb(0.5, 1200, 3600, 401); }},
        {"sfx_ahhhs_01", [] { return Ahh(340, 0.85, kAah, kAah, 0.08, 501); }},
        {"sfx_ahhhs_02", [] { return Ahh(370, 0.8, kOoh, kOoh, 0.1, 502); }},
        {"sfx_ahhhs_03", [] { return Ahh(410, 0.75, kAah, kAah, 0.12, 503); }},
        {"sfx_ahhhs_04", [] { return Ahh(320, 0.95, kOoh, kAah, 0.1, 504); }},
        {"sfx_tool_swipe", ToolSwipe},
        {"sfx_bubbles", [] { return Bubbling(1.3, 16, 500, 1500, 601); }},
        {"sfx_towel_dry", TowelDry},
        {"sfx_bell_on_door", [] {
             Sound s(1.9);
             const std::vector<Partial> shopBell{
                 {1.0, 1.0, 1.3}, {2.0, 0.45, 0.8}, {2.92, 0.3, 0.55}, {4.2, 0.15, 0.3}, {5.4, 0.08, 0.2}};
             const double strikes[][2] = {{0.0, 1.0}, {0.11, 0.7}, {0.24, 0.55}, {0.4, 0.3}};
             for (const auto& strike : strikes) s.Mix(Bell(1568.0, 1.4, shopBell), strike[0], static_cast<float>(strike[1]));
             const double jingles[][2] = {{0.05, 0.5}, {0.17, 0.4}, {0.31, 0.3}};
             for (const auto& j : jingles) s.Mix(Bell(2093.0, 1.0, shopBell), j[0], static_cast<float>(j[1]));
             s.FadeOut(0.3);
             return Finish(s, kEffectPeak * 0.9f);
         }},
        {"sfx_hairdryer", Hairdryer},
        {"sfx_hairdryer_off", HairdryerOff},
        {"sfx_grower_01", [] { return Grower({1046.5, 1318.5, 1568.0, 2093.0}, 0.06, 701); }},
        {"sfx_grower_02", [] { return Grower({784.0, 880.0, 1046.5, 1174.7, 1318.5, 1568.0}, 0.045, 702); }},
        {"sfx_grower_03", [] { return Grower({1318.5, 1568.0, 1760.0, 2093.0, 2637.0}, 0.05, 703); }},
        {"sfx_clip_01", [] { return Clip(0.3, 124.0, 5, 801); }},
        {"sfx_clip_02", [] { return Clip(0.34, 118.0, 6, 802); }},
        {"sfx_clip_03", [] { return Clip(0.27, 128.0, 4, 803); }},
        {"sfx_clip_04", [] { return Clip(0.38, 121.0, 7, 804); }},
        {"sfx_bubbling_01", [] { return Bubbling(0.8, 9, 550, 1400, 901); }},
        {"sfx_bubbling_02", [] { return Bubbling(0.7, 8, 700, 1700, 902); }},
        {"sfx_bubbling_03", [] { return Bubbling(0.9, 11, 450, 1200, 903); }},
        {"sfx_combing_01", [] { return Comb(0.3, 1100, 3400, 1001); }},
        {"sfx_combing_02", [] { return Comb(0.26, 3000, 1300, 1002); }},
        {"sfx_combing_03", [] { return Comb(0.34, 1500, 3800, 1003); }},
        {"music_main_menu", Music::MainMenu},
        {"music_barber", Music::Barber},
    };
    return recipes;
}

}  // namespace synth
