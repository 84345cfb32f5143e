// The barber page. It has two states: first the player chooses a head from the row (every
// head wearing the face cut out of the photo as the capture page placed it, each leaning to
// its own skin, the wool on the centred one); then, once a head is chosen, the tool tray
// slides in, the other heads go, the tools come on and the undo and save buttons can be
// used. Saving hides the controls, shows the picture's decorations,
// waits for that frame to be drawn, copies the centred rectangle of the screen, writes it as
// a dated PNG and as the fixed latest picture in the data folder, shows the single-picture
// page with a flash and puts a copy in the player's photo gallery.
// Leans on the avatar selector, the hair and tool managers, the capture page's photo, the
// navigator and the gallery page. Files are written whole or not at all (DurableFile), and a
// dated picture never replaces another (two saves in one second: the second gets " (2)"): a
// failed save leaves earlier pictures as they were, says so in one line and gives the
// controls back. Beside each picture goes its grooming (GroomingRecordFile), for the
// time-lapse. At creation it removes what saves cut short left behind.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace game {

enum eBarberState { EBS_AVATAR_SELECTOR = 0, EBS_BARBERING = 1 };

class BarberManager final : public engine::Component {
public:
    static constexpr const char* kDrawnFaceName = "DrawnFace";  // a head's child shown while it has no photo

    static inline engine::Ref<BarberManager> sInst;
    // The data folder's latest picture, data folder + "/woolcapscreenshot.png"; set at creation.
    static inline std::string defaultScreenshotLocation;

    eBarberState state = EBS_AVATAR_SELECTOR;
    engine::Ref<engine::GameObject> toolTable;     // the tray: a sprite and a position tween
    engine::Ref<engine::GameObject> toolSelector;  // the tool buttons' scroll view inside the tray
    engine::Ref<engine::GameObject> avatarSelectorPanel;  // the row of heads' scroll view
    engine::Ref<engine::GameObject> avatarSelectorPage;   // the choosing controls; shown only while choosing
    engine::Ref<engine::GameObject> undoButton;     // usable only while grooming
    engine::Ref<engine::GameObject> saveButton;     // usable only while grooming
    engine::Ref<engine::GameObject> undoAvatarSelectButton;  // usable only while choosing
    engine::Ref<engine::GameObject> photoOverlays;     // shown only in the saved picture
    engine::Ref<engine::GameObject> nonPhotoOverlays;  // hidden while the picture is taken
    engine::Ref<engine::GameObject> face;  // the first head (set by the selector)
    float topClip = 0.125f;     // the picture's top edge, share of the screen height from the top, 0..1
    float bottomClip = 0.875f;  // its bottom edge, same measure, > topClip
    float aspectRatio = 0.75f;  // the picture's wanted width / height, > 0
    // The clips frame the head; a hairdo taller or wider than that grows the picture (keeping
    // its proportions) until the whole of the wool is in it.

    void Awake() override;
    void Update() override;

    // The navigator shows the page; `back` when returning from the saved picture.
    void InitPage(bool back);
    void SelectAvatar();
    void ShowTools(bool show);
    void UndoBarber();
    // The blue arrow: the last stroke is taken back (the wool, never a saved picture).
    void UndoStroke();
    void SetState(eBarberState newState) { state = newState; }

    void SavePicturePressed();
    void SavePicture();
    // Copies the rectangle of the screen into the gallery page's picture (RGB).
    void GetCaptureArea(engine::Rect clippedRegion);
    void SavedPicture();
    void SaveImageToGalleryFinished(bool saved, const std::string& error) const;
    // The heart of a save, once the frame is drawn: the rectangle into the gallery page's
    // picture, its PNG written as a new file named after `path` (a taken name gets a suffix)
    // and over `backupLocation` (unless empty). The new file's path; empty, with one line,
    // when a file could not be written; earlier files stay as they were.
    std::string CaptureAndWrite(engine::Rect clipper, const std::string& path, const std::string& backupLocation);
    // Removes the partial files of saves cut short, in the data folder, the gallery's album
    // and the shared folder (one line when there were any).
    static void RemoveUnfinishedSaves();
    // The save over four frames: capture and both files at the end of the first.
    engine::Routine saveScreenshotToSDCard(std::function<void(const std::string&)> completion, engine::Rect clipper,
                                           std::string savepath, std::string filename, std::string backupLocation);

    // The picture's rectangle on a screen of W x H pixels, origin bottom left: centred on
    // the screen (or on the screen column `centreX`, kept on the screen), between the clips,
    // width and height rounded down to multiples of 4.
    static engine::Rect CaptureRect(int screenWidth, int screenHeight, float topClip, float bottomClip,
                                    float aspectRatio, float centreX = -1.0f);
    // The picture's rectangle grown to hold `content` too (the wool of a tall hairdo),
    // keeping its proportions, centred on both and kept on the W x H screen; sizes rounded
    // up to multiples of 4. Where the screen cannot hold the grown rectangle in proportion,
    // it still holds all of the content that is on the screen. An empty `content` leaves the
    // rectangle as it is.
    static engine::Rect GrowToCover(engine::Rect frame, engine::Rect content, int screenWidth, int screenHeight);
    // "KLP_yyyy-MM-dd_HH-mm-ss.png" for a local date and time.
    static std::string DatedFileName(const std::tm& local);
    // The folder the dated pictures are saved in.
    static std::string PictureFolder();

private:
    static constexpr const char* KLP_FILENAME = "KLP";
    static constexpr const char* KLP_PATH = "";
    static constexpr const char* kScreenshotName = "woolcapscreenshot.png";

    void PutPhotoOnFaces();
    void SetButtonUsable(const engine::Ref<engine::GameObject>& button, bool usable) const;
    void SetHeadScrolling(bool on) const;
    // Writes the grooming beside the picture just saved (its time-lapse is made from it).
    // `frame`: the picture's rectangle on the screen.
    static void KeepGrooming(const std::string& picturePath, engine::Rect frame);
    // Back to grooming's look after a save that could not finish.
    void RestoreControls();
};

}  // namespace game
