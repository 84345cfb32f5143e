// The story of one grooming, stroke by stroke, from the untouched head: for each stroke the
// tool and dye, where the contact area was on each frame it was held, and every piece of wool
// the tool changed, in order. The engine runs at a fixed step with seeded randomness, so
// making the wool's reset again (HairManager::RedoLastReset) and applying the touches again
// gives the same wool: that is how a stroke is taken back, and how the haircut is played again.
//
// Only the way the wool leans is not in the touches: a touched follicle's root sways for a
// while and keeps where the sway left it. So each stroke also keeps every tuft's angle as the
// stroke began (a few kilobytes, copied once a stroke, never per frame).
//
// Putting on, moving or taking off a piece (a hat, a bow, a sticker) is a step of its own that
// keeps every piece worn after it, so taking a step back leaves the pieces of the step before.
//
// A stroke that changed nothing is forgotten when it ends, so each undo takes back something
// the child can see. The record only holds data; ToolManager writes and replays it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

class GroomingRecord {
public:
    // One application of the tool to the wool. `tuft` is the place in the follicle's chain,
    // or kFollicleItself for a follicle cut down to nothing (only the grower reaches it).
    struct Touch {
        static constexpr std::int16_t kFollicleItself = -1;
        std::uint32_t frame = 0;     // frames since the stroke began
        std::uint16_t folicle = 0;   // the follicle's place on the head
        std::int16_t tuft = kFollicleItself;
        engine::Vector3 direction;   // the comb's drag or the dryer's air at the tuft, world units
    };

    enum class Kind : std::uint8_t { Tool, Wash, Dress };

    // A piece worn on the head: which one, its world place, turn (degrees) and size (1: as drawn).
    struct Piece {
        int kind = 0;
        engine::Vector3 place;
        float turn = 0.0f;
        float size = 1.0f;
        bool operator==(const Piece&) const = default;
    };

    struct Stroke {
        Kind kind = Kind::Tool;
        int tool = 0;                              // ToolManager::eTools
        engine::Color dye = engine::Color::White();  // the dye chosen while it was drawn
        int pattern = 0;                           // DyePattern::Kind of the dye
        std::vector<engine::Vector3> path;         // the contact area's world place, one a frame
        std::vector<Touch> touches;                // in the order they were applied
        std::vector<float> poseBefore;             // every tuft's target angle as it began, degrees
        std::vector<Piece> pieces;                 // a dressing step: every piece worn after it
    };

    // Forgets every stroke: the grooming of the wool after its reset number `head`.
    void Restart(int head);
    int Head() const { return head; }
    // The strokes of a grooming kept on disk, all ended, as the record of reset `head`.
    void Restore(int head, std::vector<Stroke> strokes);

    // A stroke under the finger begins; any stroke still open ends first.
    void BeginStroke(int tool, engine::Color dye, int pattern, std::vector<float> pose);
    // The contact area's place on this frame of the open stroke.
    void AddFrame(engine::Vector3 place);
    void AddTouch(int folicle, int tuft, engine::Vector3 direction);
    // Ends the open stroke, forgetting it when it changed nothing.
    void EndStroke();
    // The wash cleans every tuft at once: a stroke of its own.
    void AddWash(std::vector<float> pose);
    // A piece was put on, moved or taken off: `pieces` are all those worn now.
    void AddDress(std::vector<float> pose, std::vector<Piece> pieces);
    // The pieces the record leaves on the head: those of its last dressing step.
    std::vector<Piece> Worn() const;
    // Takes back the last stroke; false when there is none.
    bool DropLast();

    bool StrokeOpen() const { return open; }
    const std::vector<Stroke>& Strokes() const { return strokes; }
    std::size_t Frames() const;  // frames held over all strokes

private:
    std::vector<Stroke> strokes;
    int head = 0;
    bool open = false;
};

}  // namespace game
