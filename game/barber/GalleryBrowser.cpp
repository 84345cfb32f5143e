/*
 * Moves the picture page through the saved pictures. Swipes read in Update and the two arrow
 * operations end in Show, which loads a picture, hands it to GalleryManager and refreshes the
 * strip, the buttons and the time-lapse. Deleting passes the grown-up gate to DeleteNow, which
 * picks a neighbour and shows it by the same path. They share shown_, an index into album_ where 0
 * is the newest picture and larger numbers are older.
 */
#include "game/barber/GalleryBrowser.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Application.h"
#include "engine/reflect/TypeDescription.h"
#include "game/barber/BarberManager.h"
#include "game/barber/TimeLapse.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/base/InputManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GrownUpGate.h"

namespace game {

REGISTER_COMPONENT(GalleryBrowser) {
    d.Field("strip", &GalleryBrowser::strip);
    d.Field("olderButton", &GalleryBrowser::olderButton);
    d.Field("newerButton", &GalleryBrowser::newerButton);
    d.Field("deleteButton", &GalleryBrowser::deleteButton);
    d.Operation("ShowOlder", &GalleryBrowser::ShowOlder);
    d.Operation("ShowNewer", &GalleryBrowser::ShowNewer);
    d.Operation("DeleteShown", &GalleryBrowser::DeleteShown);
}

// The picture just saved is already in memory: it is shown as it is, not read back.
void GalleryBrowser::OnEnable() {
    album_.Open(BarberManager::PictureFolder());
    shown_ = 0;
    ShowStrip();
    ShowButtons();
    TellShown();
}

void GalleryBrowser::Update() {
    const InputManager* input = InputManager::sInst;
    if (!input || GrownUpGate::IsOpen() || GameManager::InputLocked()) {
        // A press begun before the gate or the lock came up is forgotten, so its release
        // afterwards cannot turn the page.
        swiping_ = false;
        return;
    }
    if (input->keyDown) {
        swiping_ = true;
        swipeFrom_ = input->downPosition;
    }
    if (!input->keyUp || !swiping_) return;
    swiping_ = false;
    const engine::Vector2 move = input->downPosition - swipeFrom_;
    // On a screen 1000 wide the least move is 80: (-90, 40) brings the older picture, while (-60,
    // 0) is too short and (-90, 120) too upright to change anything.
    const float least = kSwipeShare * static_cast<float>(engine::Screen::width());
    if (std::fabs(move.x) < least || std::fabs(move.x) < std::fabs(move.y)) return;
    // The pictures lie in a row, newest on the left: pulling them left brings an older one.
    if (move.x < 0.0f) {
        ShowOlder();
    } else {
        ShowNewer();
    }
}

void GalleryBrowser::ShowOlder() { Show(shown_ + 1); }
void GalleryBrowser::ShowNewer() { Show(shown_ - 1); }

void GalleryBrowser::Show(int index) {
    const int count = static_cast<int>(album_.Pictures().size());
    if (GameManager::InputLocked() || index < 0 || index >= count || index == shown_) return;
    // Loading comes before shown_ changes: a file that cannot be read leaves the page on the
    // picture it has.
    auto picture = album_.LoadPicture(index);
    if (!picture) return;
    shown_ = index;
    if (GalleryManager* gallery = GalleryManager::sInst) {
        gallery->currentImage = std::move(picture);
        gallery->InitPage();
    }
    ShowStrip();
    ShowButtons();
    TellShown();
}

void GalleryBrowser::DeleteShown() {
    if (album_.Pictures().empty() || GameManager::InputLocked()) return;
    // The Ref is tested when the gate answers, as this component may be gone by then.
    engine::Ref<GalleryBrowser> self = this;
    GrownUpGate::Request([self] {
        if (self) self->DeleteNow();
    });
}

// The next older picture takes the deleted one's place (or the newer one, at the end); with
// none left the page shows an empty card.
void GalleryBrowser::DeleteNow() {
    if (!album_.Delete(shown_)) return;
    const int count = static_cast<int>(album_.Pictures().size());
    // With three pictures, deleting index 0 shows the new 0, deleting index 2 shows 1; deleting a
    // lone picture gives -1.
    const int next = std::min(shown_, count - 1);
    // No index equals -1, so Show does not turn next away as the picture already shown.
    shown_ = -1;
    if (next >= 0) {
        Show(next);
        return;
    }
    shown_ = 0;
    if (GalleryManager* gallery = GalleryManager::sInst) {
        gallery->currentImage = nullptr;
        gallery->InitPage();
    }
    ShowStrip();
    ShowButtons();
    TellShown();
}

void GalleryBrowser::TellShown() const {
    if (!TimeLapse::sInst) return;
    const auto& pictures = album_.Pictures();
    const bool any = shown_ >= 0 && shown_ < static_cast<int>(pictures.size());
    TimeLapse::sInst->PictureShown(any ? pictures[shown_].path : std::string());
}

void GalleryBrowser::ShowStrip() {
    const int middle = static_cast<int>(strip.size()) / 2;
    const auto& pictures = album_.Pictures();
    for (int slot = 0; slot < static_cast<int>(strip.size()); ++slot) {
        if (!strip[slot]) continue;
        // With five slots and shown_ at 0, slots 0 and 1 ask for -2 and -1 and are hidden, slot 2
        // is the shown picture and slot 3 the next older one.
        const int index = shown_ + slot - middle;
        const bool there = index >= 0 && index < static_cast<int>(pictures.size());
        strip[slot]->mainTexture = there ? pictures[index].thumb : nullptr;
        strip[slot]->gameObject()->SetActive(there);
    }
}

void GalleryBrowser::ShowButtons() {
    const int count = static_cast<int>(album_.Pictures().size());
    if (olderButton) olderButton->gameObject()->SetActive(shown_ + 1 < count);
    if (newerButton) newerButton->gameObject()->SetActive(shown_ > 0);
    if (deleteButton) deleteButton->gameObject()->SetActive(count > 0);
}

}  // namespace game
