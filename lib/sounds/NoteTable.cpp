/*
 * Computes each piano key's pitch from its distance to concert A and files it under lower-case
 * note names. Table builds the map on first use by calling KeyHz for every key; Hz lower-cases the
 * query and looks it up, and NameCount gives the map's size. Zero stands for no such key or note.
 */
#include "lib/sounds/NoteTable.h"

#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

namespace lib {

namespace {
constexpr int kSignificantDigits = 6;
constexpr int kSemitones = 12;
// Key 4 is C1; counting from C makes the octave number change at each C.
constexpr int kKeysBeforeC0 = 8;

// Names of the twelve semitones from C, and the flat name of the black ones (empty for white).
constexpr const char* kSharpNames[kSemitones] = {"c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b"};
constexpr const char* kFlatNames[kSemitones] = {"", "df", "", "ef", "", "", "gf", "", "af", "", "bf", ""};

double RoundToSignificant(double value, int digits) {
    // The value must be above 0 for the logarithm. For 261.6256 and 6 digits the scale is 10^(5 -
    // 2) = 1000, giving 261.626.
    const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(value))));
    return std::round(value * scale) / scale;
}

const std::unordered_map<std::string, float>& Table() {
    static const std::unordered_map<std::string, float> table = [] {
        std::unordered_map<std::string, float> names;
        for (int key = 1; key <= NoteTable::kKeys; ++key) {
            // Key 49 gives 57: semitone 9 and octave 4, so "a4"; key 1 gives 9, so "a0".
            const int semitone = (key + kKeysBeforeC0) % kSemitones;
            const std::string octave = std::to_string((key + kKeysBeforeC0) / kSemitones);
            const float hz = NoteTable::KeyHz(key);
            names[kSharpNames[semitone] + octave] = hz;
            if (*kFlatNames[semitone] != '\0') names[kFlatNames[semitone] + octave] = hz;
        }
        return names;
    }();
    return table;
}
}  // namespace

float NoteTable::KeyHz(int key) {
    if (key < 1 || key > kKeys) return 0.0f;
    const double hz = kConcertA * std::pow(2.0, static_cast<double>(key - kConcertAKey) / kSemitones);
    return static_cast<float>(RoundToSignificant(hz, kSignificantDigits));
}

float NoteTable::Hz(std::string_view note) {
    std::string lower(note);
    // tolower needs a value in unsigned char's range; a negative char would be undefined.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto& table = Table();
    const auto it = table.find(lower);
    return it == table.end() ? 0.0f : it->second;
}

int NoteTable::NameCount() { return static_cast<int>(Table().size()); }

}  // namespace lib
