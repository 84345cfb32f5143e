// A grooming kept with its picture, played again on the wool a little at a time: from the
// untouched head (the wool's reset made again from the kept random state), stroke after
// stroke in the order the child made them, to the finished look (the wool settled as the
// picture was taken, the pieces it wore). Each step of the replay applies the touches up to
// a share of the whole, so a time-lapse can draw the wool between steps.
//
// The game's own random numbers are set aside during each step and the replay draws from a
// state of its own, so whatever else runs between steps (particles, other pages) cannot
// change the haircut: the last step leaves the wool as one replay at once would. Leans on
// the hair, tool and accessory managers of the scene.
#pragma once

#include <cstddef>
#include <random>

#include "game/tools/GroomingRecordFile.h"

namespace game {

class GroomingReplay {
public:
    explicit GroomingReplay(GroomingRecordFile::Grooming grooming);

    // Whether the wool on the head now is the one the grooming was made on (its style).
    bool FitsTheWool() const;
    // The untouched head: the wool's reset made again, no pieces worn.
    void Begin();
    // Applies the grooming up to `share` (0..1) of its touches (a wash or a dressing step
    // counts as one); a share below one already reached does nothing.
    void AdvanceTo(double share);
    // Everything applied, the wool laid as the picture was taken.
    void Finish();
    bool finished() const { return finished_; }

private:
    std::size_t StepsOf(const GroomingRecord::Stroke& stroke) const;
    // Applies steps up to `target` with the replay's random numbers standing in for the game's.
    void ApplyUpTo(std::size_t target);

    GroomingRecordFile::Grooming grooming_;
    std::mt19937 random_;
    std::size_t total_ = 0;    // steps in the whole grooming
    std::size_t done_ = 0;     // steps applied
    std::size_t stroke_ = 0;   // the stroke now being applied
    std::size_t touch_ = 0;    // its next touch
    bool finished_ = false;
};

}  // namespace game
