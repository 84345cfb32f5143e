#include "Music.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Noise.h"
#include "Pluck.h"
#include "Voices.h"

// A song is a few lines of steps, one step an eighth note: a note name ("C5", "F#4") starts a
// note, "-" holds the one before for another step, "." is a rest. Chords are given one per
// bar by name. The whole song is rendered with a tail, and the tail is wrapped onto the start
// so that the loop has no seam.
namespace synth {
namespace {

constexpr int kStepsPerBar = 8;
constexpr float kMusicPeak = 0.55f;  // about -5 dBFS: music sits under the effects

// Hertz of a note name such as "A4" (440), "C#5" or "Bb3".
double NoteHz(const std::string& name) {
    static const int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    const int octave = std::stoi(name.substr(at));
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

struct Note {
    int step;      // start, in eighth notes from the song's beginning
    int length;    // in steps
    double hz;
};

std::vector<Note> ParseLine(const std::string& line) {
    std::vector<Note> notes;
    std::istringstream in(line);
    std::string token;
    int step = 0;
    while (in >> token) {
        if (token == "-") {
            if (!notes.empty() && notes.back().step + notes.back().length == step) ++notes.back().length;
        } else if (token != ".") {
            notes.push_back({step, 1, NoteHz(token)});
        }
        ++step;
    }
    return notes;
}

// The three notes of a chord name ("C", "Am", "F#m", "D") in the octave from `octave`.
std::vector<double> ChordHz(const std::string& name, int octave) {
    const bool minor = name.back() == 'm';
    const std::string root = (minor ? name.substr(0, name.size() - 1) : name) + std::to_string(octave);
    const double hz = NoteHz(root);
    const double third = std::pow(2.0, (minor ? 3 : 4) / 12.0);
    return {hz, hz * third, hz * std::pow(2.0, 7 / 12.0)};
}

struct Song {
    double bpm;
    std::string melody;
    std::vector<std::string> chords;  // one per bar
    bool arpeggio;                    // chords picked one note at a time instead of strummed
    std::uint32_t seed;
};

Sound Render(const Song& song) {
    const double step = 60.0 / song.bpm / 2.0;  // seconds per eighth note
    const int bars = static_cast<int>(song.chords.size());
    const double loopSeconds = bars * kStepsPerBar * step;
    Sound out(loopSeconds + 2.5);
    Noise noise(song.seed);

    for (const Note& n : ParseLine(song.melody)) {
        const double held = n.length * step;
        out.Mix(Mallet(n.hz, held + 0.35, 0.25), n.step * step, 0.5f);
        out.Mix(Mallet(n.hz * 2.0, held + 0.2, 0.1), n.step * step, 0.08f);  // a little sparkle
    }

    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * kStepsPerBar * step;
        const std::vector<double> chord = ChordHz(song.chords[static_cast<std::size_t>(bar)], 4);
        // Round bass: root on beat one, fifth on beat three.
        const Envelope bassShape(0.01, 0.5, 0.5, 0.15);
        out.Mix(Tone(Oscillator::Wave::Triangle, chord[0] / 4, step * 3.5, bassShape), barStart, 0.32f);
        out.Mix(Tone(Oscillator::Wave::Triangle, chord[2] / 4, step * 3.5, bassShape), barStart + 4 * step, 0.28f);
        if (song.arpeggio) {
            static const int kPattern[kStepsPerBar] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int s = 0; s < kStepsPerBar; ++s) {
                const double hz = chord[static_cast<std::size_t>(kPattern[s])] * (s == 2 || s == 6 ? 2.0 : 1.0);
                out.Mix(Pluck::Play(hz, 0.6, 0.5, song.seed + static_cast<std::uint32_t>(bar * 8 + s)),
                        barStart + s * step, 0.13f);
            }
        } else {
            // A ukulele-like strum on every beat, the notes a few milliseconds apart.
            static const float kAccent[] = {0.8f, 0.45f, 0.65f, 0.45f};
            for (int beat = 0; beat < 4; ++beat) {
                for (size_t k = 0; k < chord.size(); ++k) {
                    out.Mix(Pluck::Play(chord[k], 0.5, 0.45, song.seed + static_cast<std::uint32_t>(bar * 16 + beat * 4 + k)),
                            barStart + beat * 2 * step + 0.012 * static_cast<double>(k), 0.14f * kAccent[beat]);
                }
            }
        }
        // Shaker on the off-beats, a touch louder on the "and" of each beat.
        for (int s = 0; s < kStepsPerBar; ++s) {
            const Envelope shake(0.004, 0.0, 1.0, 0.05);
            out.Mix(NoiseBurst(song.seed + 1000 + static_cast<std::uint32_t>(bar * 8 + s), 0.0, shake,
                               Biquad::Type::HighPass, 7000, 7000, 0.7),
                    barStart + s * step, s % 2 ? 0.07f : 0.035f);
        }
    }
    (void)noise;
    out.LoopByWrapping(loopSeconds);
    out.NormalisePeak(kMusicPeak);
    return out;
}

}  // namespace

Sound Music::MainMenu() {
    Song song{120.0,
              "E5 - G5 - C6 - G5 -   A5 - G5 - E5 - - -   F5 - A5 - C6 - A5 -   G5 - - B5 D6 - - - "
              "E6 - D6 C6 G5 - E5 -  A5 - C6 - E6 - D6 -  C6 - A5 - B5 - D6 -   C6 - - - . . . .",
              {"C", "Am", "F", "G", "C", "Am", "F", "C"},
              false,
              1201};
    return Render(song);
}

Sound Music::Barber() {
    Song song{104.0,
              "D5 - G5 - B5 - A5 G5  E5 - - - B4 - - -   C5 - E5 - G5 - E5 -   F#5 - - - A5 - - - "
              "B5 - A5 - G5 - D5 -   E5 - G5 - B5 - G5 -  E5 - C5 - D5 - F#5 -  G5 - - - . . . .",
              {"G", "Em", "C", "D", "G", "Em", "C", "G"},
              true,
              1301};
    return Render(song);
}

}  // namespace synth
