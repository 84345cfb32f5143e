/*
 * Turns a grooming into bytes and back, and keeps them in a file named after the picture. Encode
 * and PutStroke write the fields in one fixed order through Writer, and Decode and GetStroke must
 * read them in that same order through Reader. Reader stops at the first bad value, and Decode
 * then returns a reason instead of a half-filled grooming. Load adds the path to each reason, so
 * the caller can report it as it is.
 */
#include "game/tools/GroomingRecordFile.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/core/DataFile.h"
#include "engine/core/DurableFile.h"
#include "game/tools/AccessoryManager.h"
#include "game/tools/DyePattern.h"
#include "game/tools/ToolManager.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'W', 'O', 'O', 'L', 'G', 'R', 'O', 'M'};
// Decode accepts this number alone, so a change to the order or width of any field needs a new
// one, or older files would be read with the wrong layout.
constexpr std::uint32_t kVersion = 1;

// Appends values as their raw bytes in memory. Vectors and colours have overloads that go field by
// field, so the layout of those structs, padding included, does not reach the file.
class Writer {
public:
    template <typename T>
    void Put(T value) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof value);
    }
    void Put(engine::Vector3 v) { Put(v.x), Put(v.y), Put(v.z); }
    void Put(engine::Color c) { Put(c.r), Put(c.g), Put(c.b), Put(c.a); }
    // Counts take 32 bits in the file whatever the width of size_t, which is what GetCount reads
    // back.
    void PutCount(std::size_t n) { Put(static_cast<std::uint32_t>(n)); }
    void PutText(const std::string& text) {
        PutCount(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    template <typename T, typename Each>
    void PutList(const std::vector<T>& list, Each each) {
        PutCount(list.size());
        for (const T& item : list) each(item);
    }

    std::vector<std::uint8_t> bytes;
};

// Every read checks what is left, so a damaged file ends the reading instead of running
// past its end; a count is believed only when that many of the smallest item could follow.
class Reader {
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    template <typename T>
    bool Get(T& value) {
        // The position does not pass the end, so this subtraction cannot wrap below zero. A failed
        // read leaves both the position and the value as they were.
        if (bytes_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool Get(float& value) {
        // Naming the template argument calls the raw read above; a plain Get(value) would pick
        // this overload again and recurse without end. Infinities and NaN are refused here, which
        // covers every coordinate, colour and angle.
        if (!Get<float>(value)) return false;
        return std::isfinite(value);
    }
    bool Get(engine::Vector3& v) { return Get(v.x) && Get(v.y) && Get(v.z); }
    bool Get(engine::Color& c) { return Get(c.r) && Get(c.g) && Get(c.b) && Get(c.a); }
    bool GetCount(std::size_t& n, std::size_t itemBytes) {
        std::uint32_t count = 0;
        // The count itself has been consumed by the time the rest is measured. With 30 bytes left
        // and items of 12, at most 2 are accepted. Dividing avoids the overflow that count times
        // itemBytes could reach, and itemBytes must not be zero.
        if (!Get(count) || count > (bytes_.size() - at_) / itemBytes) return false;
        n = count;
        return true;
    }
    bool GetText(std::string& text) {
        std::size_t n = 0;
        // With items of one byte, a count that passes means the whole text is there, so the copy
        // below needs no check of its own.
        if (!GetCount(n, 1)) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return true;
    }
    template <typename T, typename Each>
    bool GetList(std::vector<T>& list, std::size_t itemBytes, Each each) {
        std::size_t n = 0;
        if (!GetCount(n, itemBytes)) return false;
        // The count has been held against the bytes left, so a damaged one cannot ask for a huge
        // allocation. If an item fails, the list keeps its full length with the rest at their
        // defaults, and the caller must discard it.
        list.resize(n);
        for (T& item : list) {
            if (!each(item)) return false;
        }
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// The order and widths here are the file's layout for one stroke. GetStroke mirrors it, and its
// byte sizes are worked out from it, so all of them change together. Enums and ints are cast to
// fixed widths first.
void PutStroke(Writer& out, const GroomingRecord::Stroke& stroke) {
    out.Put(static_cast<std::uint8_t>(stroke.kind));
    out.Put(static_cast<std::int32_t>(stroke.tool));
    out.Put(stroke.dye);
    out.Put(static_cast<std::int32_t>(stroke.pattern));
    out.PutList(stroke.path, [&](engine::Vector3 place) { out.Put(place); });
    out.PutList(stroke.touches, [&](const GroomingRecord::Touch& touch) {
        out.Put(touch.frame), out.Put(touch.folicle), out.Put(touch.tuft), out.Put(touch.direction);
    });
    out.PutList(stroke.poseBefore, [&](float angle) { out.Put(angle); });
    out.PutList(stroke.pieces, [&](const GroomingRecord::Piece& piece) {
        out.Put(static_cast<std::int32_t>(piece.kind)), out.Put(piece.place), out.Put(piece.turn), out.Put(piece.size);
    });
}

bool GetStroke(Reader& in, GroomingRecord::Stroke& stroke) {
    std::uint8_t kind = 0;
    std::int32_t tool = 0, pattern = 0;
    // The range is checked on the raw byte, before the cast, so the stroke does not hold a Kind
    // outside the enum.
    if (!in.Get(kind) || kind > static_cast<std::uint8_t>(GroomingRecord::Kind::Dress)) return false;
    if (!in.Get(tool) || !in.Get(stroke.dye) || !in.Get(pattern)) return false;
    // A tool or pattern outside its enum's range refuses the file here, before replay code can be
    // handed the number.
    if (tool < 0 || tool >= ToolManager::NUM_TOOLS || pattern < DyePattern::Plain || pattern > DyePattern::Dots) return false;
    stroke.kind = static_cast<GroomingRecord::Kind>(kind);
    stroke.tool = tool;
    stroke.pattern = pattern;
    // Bytes as written, not sizeof: a touch is 20 (frame, follicle, tuft, three floats) and a
    // piece is 24. A figure too large would refuse good files, and one too small would only loosen
    // the check on counts.
    constexpr std::size_t kTouchBytes = 4 + 2 + 2 + 12, kPieceBytes = 4 + 12 + 4 + 4;
    return in.GetList(stroke.path, 12, [&](engine::Vector3& place) { return in.Get(place); }) &&
           in.GetList(stroke.touches, kTouchBytes, [&](GroomingRecord::Touch& touch) {
               return in.Get(touch.frame) && in.Get(touch.folicle) && in.Get(touch.tuft) && in.Get(touch.direction);
           }) &&
           in.GetList(stroke.poseBefore, 4, [&](float& angle) { return in.Get(angle); }) &&
           in.GetList(stroke.pieces, kPieceBytes, [&](GroomingRecord::Piece& piece) {
               std::int32_t pieceKind = 0;
               const bool read = in.Get(pieceKind) && in.Get(piece.place) && in.Get(piece.turn) && in.Get(piece.size);
               piece.kind = pieceKind;
               // The read result is tested first, so a piece cut short is refused whatever its
               // size holds. NaN has already been turned away by the float read.
               return read && piece.size >= AccessoryManager::kSmallestSize && piece.size <= AccessoryManager::kLargestSize;
           });
}

}  // namespace

std::string GroomingRecordFile::PathFor(const std::string& picturePath) {
    // Only the last extension is swapped, so the folder and the rest of the name stay as the
    // picture has them.
    return fs::path(picturePath).replace_extension(kExtension).string();
}

std::vector<std::uint8_t> GroomingRecordFile::Encode(const Grooming& grooming) {
    Writer out;
    for (char c : kMagic) out.Put(c);
    out.Put(kVersion);
    out.Put(static_cast<std::int32_t>(grooming.style));
    out.Put(static_cast<std::int32_t>(grooming.record.Head()));
    out.Put(static_cast<std::int32_t>(grooming.screenWidth));
    out.Put(static_cast<std::int32_t>(grooming.screenHeight));
    out.Put(grooming.frame.x), out.Put(grooming.frame.y), out.Put(grooming.frame.width), out.Put(grooming.frame.height);
    // The generator goes through its stream operators, which the standard defines to restore an
    // equal state. It is stored as counted text because its length varies with the numbers in it.
    std::ostringstream random;
    random << grooming.resetRandom;
    out.PutText(random.str());
    out.PutList(grooming.record.Strokes(), [&](const GroomingRecord::Stroke& stroke) { PutStroke(out, stroke); });
    out.PutList(grooming.poseAfter, [&](float angle) { out.Put(angle); });
    // A member of a local is not moved from by itself on return, so without the move the whole
    // buffer would be copied.
    return std::move(out.bytes);
}

std::optional<GroomingRecordFile::Grooming> GroomingRecordFile::Decode(const std::vector<std::uint8_t>& bytes,
                                                                       std::string& error) {
    Reader in(bytes);
    char magic[sizeof kMagic] = {};
    for (char& c : magic) {
        // A file shorter than the mark leaves zeros in the rest of the array, so the comparison
        // below fails and it gets the same reason as a file of another kind.
        if (!in.Get(c)) break;
    }
    std::uint32_t version = 0;
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !in.Get(version)) {
        error = "not a grooming record";
        return std::nullopt;
    }
    // Checked before anything else is read, since the fields that follow have a known layout only
    // for this version.
    if (version != kVersion) {
        error = "a grooming record of version " + std::to_string(version) + ", not " + std::to_string(kVersion);
        return std::nullopt;
    }
    Grooming grooming;
    std::int32_t style = 0, head = 0, screenWidth = 0, screenHeight = 0;
    engine::Rect& frame = grooming.frame;
    std::string random;
    std::vector<GroomingRecord::Stroke> strokes;
    // The smallest stroke: kind 1, tool 4, dye 16, pattern 4 and four empty lists of 4 bytes each,
    // 41 in all. With 100 bytes left, a count above 2 is refused.
    constexpr std::size_t kLeastStrokeBytes = 1 + 4 + 16 + 4 + 4 * 4;
    // The chain runs left to right in the order Encode wrote and stops at the first failure. AtEnd
    // comes last, so leftover bytes also count as damage.
    const bool read = in.Get(style) && in.Get(head) && in.Get(screenWidth) && in.Get(screenHeight) && in.Get(frame.x) &&
                      in.Get(frame.y) && in.Get(frame.width) && in.Get(frame.height) && in.GetText(random) &&
                      in.GetList(strokes, kLeastStrokeBytes, [&](GroomingRecord::Stroke& s) { return GetStroke(in, s); }) &&
                      in.GetList(grooming.poseAfter, 4, [&](float& angle) { return in.Get(angle); }) && in.AtEnd();
    std::istringstream randomText(random);
    // Text that is not a full generator state sets the stream's fail bit, which the next test
    // reports as damage.
    if (read) randomText >> grooming.resetRandom;
    if (!read || !randomText) {
        error = "a damaged grooming record";
        return std::nullopt;
    }
    grooming.style = style;
    grooming.screenWidth = screenWidth;
    grooming.screenHeight = screenHeight;
    grooming.record.Restore(head, std::move(strokes));
    return grooming;
}

bool GroomingRecordFile::Save(const std::string& picturePath, const Grooming& grooming, std::string& error) {
    return engine::DurableFile::Replace(PathFor(picturePath), Encode(grooming), error);
}

std::optional<GroomingRecordFile::Grooming> GroomingRecordFile::Load(const std::string& picturePath, std::string& error) {
    const std::string path = PathFor(picturePath);
    std::error_code sizeError;
    // This overload reports through the error code instead of throwing, so a missing file becomes
    // an ordinary refusal.
    const std::uintmax_t size = fs::file_size(path, sizeError);
    if (sizeError) {
        error = path + ": " + sizeError.message();
        return std::nullopt;
    }
    // Tested before the read, so an oversized file is not loaded into memory just to be turned
    // down.
    if (size > kMaxBytes) {
        error = path + ": too big for a grooming record (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::DataFile::Read(path, &error);
    if (!text) {
        error = path + ": " + error;
        return std::nullopt;
    }
    auto grooming = Decode(std::vector<std::uint8_t>(text->begin(), text->end()), error);
    if (!grooming) error = path + ": " + error;
    return grooming;
}

}  // namespace game
