// The haircut as a time-lapse, on the picture page: the grooming kept beside the picture
// shown (GroomingRecordFile) is played again on the wool, from the untouched head to the
// finished look, in a few seconds; each step is drawn off the screen by the world camera,
// with the saved picture's decorations over it,
// shown in the page's picture as it comes and handed to the animated-picture encoder, which
// works on a thread of its own while a bar fills under the picture. The result goes beside
// the picture as "<picture>.webp", written whole or not at all: a full disk loses the
// time-lapse, says so in one line and leaves the picture as it was. The wool then lies as
// the grooming in progress left it.
//
// The button shows only where a time-lapse can be made: a build with the encoder, and a
// picture whose grooming is on disk and was made on the wool now on the head, on a screen
// of the same size. A record that is missing, damaged or huge is skipped with one line. The
// page's other buttons wait while it works (the game's input lock).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/tools/GroomingRecordFile.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UISprite.h"

namespace engine {
class AnimatedWebP;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

class PageManager;

class TimeLapse final : public engine::Component {
public:
    static constexpr const char* kExtension = ".webp";
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;  // ours are a few MB
    static constexpr int kSteps = 48;          // frames from the untouched head to the finished look
    static constexpr int kStepMs = 80;         // each shown this long: about four seconds in all
    static constexpr int kLastFrameMs = 1500;  // the finished look stays a while
    static constexpr float kSettleSeconds = 0.5f;  // the wool's last growth ends before the last frame

    static inline engine::Ref<TimeLapse> sInst;

    engine::Ref<ui::UIButton> makeButton;   // set in the scene
    engine::Ref<engine::GameObject> bar;    // the progress bar; shown while it works
    engine::Ref<ui::UISprite> barFill;      // its filling part, widened as it goes
    engine::Ref<PageManager> barberPage;    // drawn off the screen while the haircut replays
    engine::Ref<engine::GameObject> decorations;  // the saved picture's frame on the barber page, drawn over each frame

    void Awake() override;
    void OnDisable() override;

    // The button: makes the time-lapse of the picture shown.
    void MakeTimeLapse();
    // The picture shown changed: the button shows when a time-lapse can be made of it.
    void PictureShown(const std::string& picturePath);

    bool Working() const { return working_; }
    // Share of the work done, 0..1 (replayed and encoded frames, then the file).
    float Progress() const { return progress_; }
    // The time-lapse of the picture shown, as saved; empty when none was made (a file too big
    // to be one of ours counts as none).
    std::vector<std::uint8_t> ShownBytes() const;
    // The time-lapse file of a picture.
    static std::string PathFor(const std::string& picturePath);
    // The picture's rectangle as the world camera (and the decorations, when set) draw the
    // scene now, off the screen.
    engine::Image DrawFrame(engine::Rect frame);
    // The last frame drawn of the last time-lapse (the finished look), for checking.
    const engine::Image& lastFrame() const { return lastFrame_; }

private:
    // The grooming beside the picture, if a time-lapse can be made of it here; one line if not.
    std::optional<GroomingRecordFile::Grooming> UsableGrooming(const std::string& picturePath, bool say) const;
    engine::Routine Play(GroomingRecordFile::Grooming grooming, std::string picturePath);
    void ShowProgress(float share);
    void Save(engine::AnimatedWebP& encoder, const std::string& picturePath);

    std::string shownPath_;
    bool working_ = false;
    float progress_ = 0.0f;
    int fullFill_ = 0;  // the bar's filling at its full width, virtual pixels
    engine::Image lastFrame_;
    std::shared_ptr<engine::Texture> frameTexture_;     // the frame the page's picture shows
    std::shared_ptr<engine::RenderTexture> offscreen_;  // what the world camera draws the frames into
};

}  // namespace game
