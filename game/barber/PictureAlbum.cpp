/*
 * Keeps the list of saved pictures in a folder, each with a small thumbnail in memory, and decodes
 * a full picture on request. Open fills the list, newest first, taking each thumbnail from its
 * file or making it again from the picture through ReadPicture, WriteThumbnail and Shrink.
 * LoadPicture and Delete take an index into that list, so Open has to run first, and an index
 * holds only until the next Open or Delete. File errors are logged or passed over, and the album
 * goes on with what it can read.
 */
#include "game/barber/PictureAlbum.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "game/barber/TimeLapse.h"
#include "game/tools/GroomingRecordFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// An entry whose type cannot be read counts as no picture, since the error_code form does not
// throw. The length test asks for more than the prefix and four characters, so a name of bare
// prefix and ".png" is refused.
bool IsSavedPicture(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    return entry.is_regular_file(error) && name.starts_with(PictureAlbum::kPrefix) &&
           name.ends_with(PictureAlbum::kExtension) && name.size() > std::string_view(PictureAlbum::kPrefix).size() + 4;
}

// Where a picture comes in the order they were saved: its dated name, then the number a
// second save in the same second got ("KLP_<date>_<time> (2).png"; none counts as 1).
std::pair<std::string, long> SaveOrder(const std::string& file) {
    std::string stem = file.substr(0, file.size() - std::string_view(PictureAlbum::kExtension).size());
    // For "KLP_d_t (2).png" the stem has 11 characters and open is 7, so digits is the one
    // character at 9 and the result is {"KLP_d_t", 2}. Kept as a number, 10 sorts after 2, which
    // it would not do as text.
    const std::size_t open = stem.rfind(" (");
    if (open == std::string::npos || !stem.ends_with(')')) return {stem, 1};
    const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
    // Nine digits at most fit a 32-bit long, so stol cannot throw; any other ending stays part of
    // the name.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return {stem, 1};
    return {stem.substr(0, open), std::stol(digits)};
}

fs::path ThumbPath(const std::string& folder, const std::string& file) {
    return fs::path(folder) / PictureAlbum::kThumbFolder / file;
}

// A picture file small enough to be one of ours, decoded; nullopt with the reason otherwise.
std::optional<engine::Image> ReadPicture(const fs::path& path, std::string& error) {
    std::error_code sizeError;
    // The size is read before decoding, so an oversized file is never loaded into memory.
    const std::uintmax_t bytes = fs::file_size(path, sizeError);
    if (sizeError) {
        error = sizeError.message();
        return std::nullopt;
    }
    if (bytes > PictureAlbum::kMaxPictureBytes) {
        error = "too big for a saved picture (" + std::to_string(bytes) + " bytes)";
        return std::nullopt;
    }
    return engine::ImageFile::Load(path.string(), &error);
}

}  // namespace

// The dated names sort in the order the pictures were taken, so the newest comes first in
// reverse order of name (and of the number a same-second save carries).
void PictureAlbum::Open(const std::string& pictureFolder) {
    folder = pictureFolder;
    pictures.clear();
    std::vector<std::string> files;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an empty range here, and so an empty
    // album.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (IsSavedPicture(entry)) files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return SaveOrder(a) > SaveOrder(b); });
    for (const std::string& file : files) {
        // A picture that yields no thumbnail gets no entry, so indices count only the listed
        // pictures, not the files in the folder.
        if (auto thumb = ThumbnailOf(folder, file)) pictures.push_back({(fs::path(folder) / file).string(), std::move(thumb)});
    }
}

// A thumbnail older than its picture, or damaged, is made again from the picture.
std::shared_ptr<engine::Texture> PictureAlbum::ThumbnailOf(const std::string& pictureFolder,
                                                          const std::string& file) const {
    const fs::path picturePath = fs::path(pictureFolder) / file;
    const fs::path thumbPath = ThumbPath(pictureFolder, file);
    std::error_code error;
    // Equal times count as fresh, as a thumbnail may be written in the same clock tick as its
    // picture.
    const bool fresh = fs::exists(thumbPath, error) &&
                       fs::last_write_time(thumbPath, error) >= fs::last_write_time(picturePath, error) && !error;
    if (fresh) {
        if (auto thumb = engine::ImageFile::Load(thumbPath.string())) return std::make_shared<engine::Texture>(std::move(*thumb));
    }
    std::string why;
    auto picture = ReadPicture(picturePath, why);
    if (!picture) {
        engine::Console::LogWarning("PictureAlbum: leaving out " + file + ": " + why);
        return nullptr;
    }
    // A failed write is only logged: the thumbnail returned below comes from the picture in
    // memory, not from the file.
    WriteThumbnail(pictureFolder, file, *picture);
    return std::make_shared<engine::Texture>(Shrink(*picture, kThumbWidth, kThumbHeight));
}

std::shared_ptr<engine::Texture> PictureAlbum::LoadPicture(int index) const {
    if (index < 0 || index >= static_cast<int>(pictures.size())) return nullptr;
    std::string why;
    auto picture = ReadPicture(pictures[index].path, why);
    if (!picture) {
        engine::Console::LogWarning("PictureAlbum: cannot show " + pictures[index].path + ": " + why);
        return nullptr;
    }
    return std::make_shared<engine::Texture>(std::move(*picture));
}

bool PictureAlbum::Delete(int index) {
    if (index < 0 || index >= static_cast<int>(pictures.size())) return false;
    const fs::path path = pictures[index].path;
    std::error_code error;
    // The picture goes first, and a failure here leaves its companions and its list entry alone. A
    // file already gone is no error to remove, so its entry is still dropped.
    fs::remove(path, error);
    if (error) {
        engine::Console::LogWarning("PictureAlbum: cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    // What lies beside it goes too; one left behind is made again or never read.
    fs::remove(ThumbPath(folder, path.filename().string()), error);
    fs::remove(GroomingRecordFile::PathFor(path.string()), error);
    fs::remove(TimeLapse::PathFor(path.string()), error);
    // Older pictures move down by one index, so the caller has to choose again which one it shows.
    pictures.erase(pictures.begin() + index);
    return true;
}

void PictureAlbum::WriteThumbnail(const std::string& pictureFolder, const std::string& pictureFile,
                                  const engine::Image& picture) {
    const fs::path path = ThumbPath(pictureFolder, pictureFile);
    std::error_code made;
    fs::create_directories(path.parent_path(), made);
    std::string error;
    // If the folder could not be made, nothing is encoded or written, and the warning gives that
    // reason instead.
    if (made || !engine::DurableFile::Replace(path.string(), engine::PngCodec::Encode(Shrink(picture, kThumbWidth, kThumbHeight)), error)) {
        engine::Console::LogWarning("PictureAlbum: no thumbnail for " + pictureFile + ": " +
                                    (made ? made.message() : error));
    }
}

// Box filter: each thumbnail pixel averages the block of picture pixels it stands for.
engine::Image PictureAlbum::Shrink(const engine::Image& picture, int w, int h) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    // The smaller ratio keeps the whole picture inside w by h in its own proportions, and the 1
    // stops small ones from being enlarged: 800 by 400 into 200 by 200 gives 0.25, so 200 by 100.
    const float scale = std::min({static_cast<float>(w) / static_cast<float>(picture.width),
                                  static_cast<float>(h) / static_cast<float>(picture.height), 1.0f});
    // A very long, thin picture could round down to nothing on its short side, so each side keeps
    // at least one pixel.
    const int outW = std::max(1, static_cast<int>(static_cast<float>(picture.width) * scale));
    const int outH = std::max(1, static_cast<int>(static_cast<float>(picture.height) * scale));
    const int bpp = engine::BytesPerPixel(picture.format);
    engine::Image out(outW, outH, picture.format);
    for (int y = 0; y < outH; ++y) {
        // Blocks meet without gap or overlap: 10 rows into 4 split at 0, 2, 5, 7 and 10. At least
        // one row and one column per block keeps count above zero.
        const int y0 = y * picture.height / outH, y1 = std::max(y0 + 1, (y + 1) * picture.height / outH);
        for (int x = 0; x < outW; ++x) {
            const int x0 = x * picture.width / outW, x1 = std::max(x0 + 1, (x + 1) * picture.width / outW);
            // Room for four channels of one byte each, the most a picture's format may have here.
            // A sum could overflow only with a block of more than 16 million pixels.
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = picture.Row(sy) + x0 * bpp;
                for (int sx = x0; sx < x1; ++sx, p += bpp) {
                    for (int c = 0; c < bpp; ++c) sum[c] += p[c];
                }
            }
            const auto count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            std::uint8_t* q = out.Row(y) + x * bpp;
            // Adding half the count rounds to the nearest value: a sum of 7 over 4 pixels gives 2,
            // where plain division gives 1.
            for (int c = 0; c < bpp; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace game
