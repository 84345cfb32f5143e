// The picture page as an album of every saved look: the big picture is one of them (the one
// just saved when the page comes up), a swipe across the page or the arrows go to an older or
// a newer one, and a strip of thumbnails above shows the pictures either side. The picture
// shown is the one the share button sends (with its time-lapse, once made). A grown-up can
// delete it, behind the grown-up gate. While the page's input is locked (a time-lapse being
// made) the album stays on its picture.
// Only thumbnails are kept for the album; the picture shown is the one full picture held.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/barber/PictureAlbum.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UITexture.h"

namespace game {

class GalleryBrowser final : public engine::Component {
public:
    static constexpr float kSwipeShare = 0.08f;  // of the screen's width: a shorter drag is a tap

    std::vector<engine::Ref<ui::UITexture>> strip;  // thumbnails, odd in number; the middle one is the shown picture
    engine::Ref<ui::UIButton> olderButton;          // set in the scene
    engine::Ref<ui::UIButton> newerButton;          // set in the scene
    engine::Ref<ui::UIButton> deleteButton;         // set in the scene

    // Reads the album again and shows its newest picture (the page has just come up).
    void OnEnable() override;
    void Update() override;

    void ShowOlder();
    void ShowNewer();
    // Asks for a grown-up, then deletes the picture shown.
    void DeleteShown();

    const PictureAlbum& album() const { return album_; }
    int shown() const { return shown_; }

private:
    void Show(int index);
    void DeleteNow();
    void ShowStrip();
    void ShowButtons();
    // The time-lapse button follows the picture shown.
    void TellShown() const;

    PictureAlbum album_;
    int shown_ = 0;
    bool swiping_ = false;
    engine::Vector2 swipeFrom_;
};

}  // namespace game
