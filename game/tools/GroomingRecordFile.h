// A grooming kept beside its saved picture ("KLP_<date>.png" gets "KLP_<date>.groom"), so
// that the haircut can be played again from the untouched head: the wool's style, the random
// state its reset drew from, every stroke of the record and the way the wool lay when the
// picture was taken.
//
// The file is small binary (a header, then counted lists, little-endian as the machine
// writes it) and written whole or not at all (engine::DurableFile). Reading trusts nothing
// in it: a file that is missing, cut short, of another kind or version, with a count that
// runs past its end, or bigger than kMaxBytes is refused with the reason, and the caller
// skips it with one line. Saving never touches the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "game/tools/GroomingRecord.h"

namespace game {

class GroomingRecordFile {
public:
    static constexpr const char* kExtension = ".groom";
    // A two-minute grooming is well under 4 MB; a file above this is not one of ours.
    static constexpr std::uintmax_t kMaxBytes = 32u << 20;

    struct Grooming {
        int style = -1;               // HairManager::styles index worn; -1: the scene's own wool
        int screenWidth = 0;          // the screen the picture was taken from, pixels
        int screenHeight = 0;
        engine::Rect frame;           // the picture's rectangle on it, pixels, origin bottom left
        std::mt19937 resetRandom;     // the random state the wool's reset drew from
        GroomingRecord record;        // every stroke from the untouched head
        std::vector<float> poseAfter; // every tuft's angle as the picture was taken, degrees
    };

    // The record's file for a picture: same folder and name, kExtension for ".png".
    static std::string PathFor(const std::string& picturePath);

    static std::vector<std::uint8_t> Encode(const Grooming& grooming);
    // The grooming in the bytes, or nothing with the reason.
    static std::optional<Grooming> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);

    // Writes the grooming beside the picture; false with the reason (the picture stays as it is).
    static bool Save(const std::string& picturePath, const Grooming& grooming, std::string& error);
    // The grooming kept beside the picture, or nothing with the reason.
    static std::optional<Grooming> Load(const std::string& picturePath, std::string& error);
};

}  // namespace game
