/*
 * Keeps the list of strokes and one flag, open, which is true only while the last stroke in the
 * list is a tool stroke still being drawn. AddFrame and AddTouch add to that last stroke and do
 * nothing when the flag is off. Whatever appends a step or drops the last one closes the open
 * stroke first.
 */
#include "game/tools/GroomingRecord.h"

namespace game {

void GroomingRecord::Restart(int newHead) {
    strokes.clear();
    open = false;
    head = newHead;
}

void GroomingRecord::Restore(int newHead, std::vector<Stroke> kept) {
    strokes = std::move(kept);
    open = false;
    head = newHead;
}

void GroomingRecord::BeginStroke(int tool, engine::Color dye, int pattern, std::vector<float> pose) {
    // Must come before the append, since EndStroke looks only at the last element: an earlier
    // stroke without touches could no longer be dropped once another followed it.
    EndStroke();
    Stroke& stroke = strokes.emplace_back();
    stroke.tool = tool;
    stroke.dye = dye;
    stroke.pattern = pattern;
    stroke.poseBefore = std::move(pose);
    open = true;
}

void GroomingRecord::AddFrame(engine::Vector3 place) {
    if (open) strokes.back().path.push_back(place);
}

void GroomingRecord::AddTouch(int folicle, int tuft, engine::Vector3 direction) {
    if (!open) return;
    Stroke& stroke = strokes.back();
    // The index of the newest path point: after three AddFrame calls a touch gets frame 2. A touch
    // before the first frame gets 0 instead of wrapping below zero.
    const auto frame = static_cast<std::uint32_t>(stroke.path.empty() ? 0 : stroke.path.size() - 1);
    stroke.touches.push_back({frame, static_cast<std::uint16_t>(folicle), static_cast<std::int16_t>(tuft), direction});
}

void GroomingRecord::EndStroke() {
    if (!open) return;
    open = false;
    // Washes and dressing steps have no touches either, but they leave open false, so the early
    // return above keeps them from being dropped here.
    if (strokes.back().touches.empty()) strokes.pop_back();
}

void GroomingRecord::AddWash(std::vector<float> pose) {
    EndStroke();
    Stroke& wash = strokes.emplace_back();
    wash.kind = Kind::Wash;
    wash.poseBefore = std::move(pose);
}

void GroomingRecord::AddDress(std::vector<float> pose, std::vector<Piece> pieces) {
    EndStroke();
    Stroke& dress = strokes.emplace_back();
    dress.kind = Kind::Dress;
    dress.poseBefore = std::move(pose);
    dress.pieces = std::move(pieces);
}

// The newest dressing step holds the full set, so the search stops there even if its list is
// empty, which means everything was taken off.
std::vector<GroomingRecord::Piece> GroomingRecord::Worn() const {
    for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke) {
        if (stroke->kind == Kind::Dress) return stroke->pieces;
    }
    return {};
}

bool GroomingRecord::DropLast() {
    // An open stroke without touches vanishes here, and the pop below then takes the finished step
    // before it. An open stroke with touches is itself the one popped.
    EndStroke();
    if (strokes.empty()) return false;
    strokes.pop_back();
    return true;
}

std::size_t GroomingRecord::Frames() const {
    std::size_t frames = 0;
    for (const Stroke& stroke : strokes) frames += stroke.path.size();
    return frames;
}

}  // namespace game
