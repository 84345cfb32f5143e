// Every picture the child has saved ("KLP_*.png" in the data folder), newest first, each as a
// small thumbnail kept in memory; a full picture is read only when it is asked for, one at a
// time. Thumbnails live beside the pictures in a folder of their own, written when a picture
// is saved (or, for a picture without one, the first time the album opens), so opening the
// album reads small files only.
//
// A picture that is missing, damaged or too big to be one of ours is left out with one line;
// nothing the album does writes to a picture (a thumbnail is replaced only whole, see
// engine::DurableFile).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace game {

class PictureAlbum {
public:
    static constexpr int kThumbWidth = 90;     // pixels; 3 : 4 like the saved pictures
    static constexpr int kThumbHeight = 120;   // pixels
    static constexpr std::uintmax_t kMaxPictureBytes = 16u << 20;  // bytes; ours are well under 1 MB
    static constexpr const char* kThumbFolder = "thumbs";         // inside the pictures' folder
    static constexpr const char* kPrefix = "KLP_";
    static constexpr const char* kExtension = ".png";

    struct Picture {
        std::string path;                         // the saved picture
        std::shared_ptr<engine::Texture> thumb;   // kThumbWidth x kThumbHeight at most
    };

    // Reads the folder again: every saved picture, newest first.
    void Open(const std::string& folder);
    const std::vector<Picture>& Pictures() const { return pictures; }
    // The picture at full size, or null with one line when it cannot be read.
    std::shared_ptr<engine::Texture> LoadPicture(int index) const;
    // Removes the picture, its thumbnail, grooming and time-lapse from the folder and the album; false with one
    // line when the picture could not be removed (it is then kept).
    bool Delete(int index);

    // Writes the thumbnail of a picture just saved as `pictureFile` in `folder`.
    static void WriteThumbnail(const std::string& folder, const std::string& pictureFile, const engine::Image& picture);
    // `picture` shrunk to fit w x h (its aspect kept), each pixel the mean of those it covers.
    static engine::Image Shrink(const engine::Image& picture, int w, int h);

private:
    std::shared_ptr<engine::Texture> ThumbnailOf(const std::string& folder, const std::string& file) const;

    std::string folder;
    std::vector<Picture> pictures;
};

}  // namespace game
