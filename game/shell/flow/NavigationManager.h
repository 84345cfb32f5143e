// The game's page navigator. The screen is a fixed set of pages (UI panels carrying a
// PageManager), numbered by ePages. A page is either shown (it replaces the page in front,
// which is hidden when the transition ends) or pushed (it lies over the page in front, which
// stays visible, and a later pop returns to it). Every show, push and pop starts a timed
// transition: the new page is active at once with its buttons off, the input lock
// (GameManager.lockInput) is held for `transitionTime`, then the old page is hidden, the new
// page's buttons come on and the lock is released. The cross-fades themselves are tweens the
// scene puts on the pages.
// On top sit the operations the pages' buttons call (title, help, capture, barber, gallery,
// info with its outside links, the home and undo confirmations, the pop-up box). Each one
// that a player's button starts does nothing while the input lock is held.
// There is no stack: `lastPage` is a single slot, so pops are expected to pair with pushes; a
// pop with no page up beneath goes to the title page, so the screen is never left empty.
// Showing the page already in front hides nothing, and a transition started during another
// still hides the page the first was to hide.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/UILabel.h"

namespace game {

class CaptureManager;
class PageManager;

// The value is also the index of the page in the navigator's list of pages.
enum ePages {
    EP_UNSET = -1,  // no page
    EP_NAVBAR = 0,  // shown and hidden by ShowNavBar, never the page in front
    EP_TITLE = 1,
    EP_INFO = 2,
    EP_CAPTURE = 3,
    EP_BARBER = 4,
    EP_HELP = 5,
    EP_HOME_CONFIRM = 6,
    EP_UNDO_CONFIRM = 7,
    EP_GALLERY_SINGLE = 8,
    EP_POPUPBOX = 9,
};
inline constexpr int kPageCount = 10;

enum eState {
    ES_IDLE = 0,            // no transition; input unlocked
    ES_TRANSITION = 3,      // a page was shown or pushed
    ES_TRANSITION_POP = 4,  // a page was popped
};

class NavigationManager final : public engine::Component {
public:
    static inline engine::Ref<NavigationManager> sInst;

    float transitionTime = 0.5f;  // seconds every transition lasts; set in the scene
    std::vector<engine::Ref<PageManager>> pages;  // one per ePages value 0..9, in order; set in the scene
    bool backAction = false;  // set by BackToBarber, cleared by the next page initialisation
    engine::Ref<ui::UILabel> popupBoxTitle;  // the pop-up box's labels; set in the scene
    engine::Ref<ui::UILabel> popupBoxBody;

    eState state = ES_IDLE;
    float stateTime = 0.0f;  // seconds of game time since the last SetState
    ePages pageToHide = EP_UNSET;  // hidden when the running transition ends
    ePages currentPage = EP_UNSET;  // the page in front
    ePages lastPage = EP_UNSET;     // where a pop returns to (one slot)

    // The page in front as any caller reads it: EP_UNSET without a navigator in the scene.
    static ePages CurrentPage() { return sInst ? sInst->currentPage : EP_UNSET; }

    void Awake() override;
    void Update() override;

    // --- core operations: no lock check of their own ---
    void ShowPage(ePages page) { ShowPage(page, true); }
    void ShowPage(ePages page, bool hideOld);
    void PushPage(ePages page);
    // Back to `lastPage`; with no page up beneath, to the title page.
    void PopPage();
    // Back to `lastPage` at once: the top page is hidden now, the state is left as it is and
    // no buttons come on.
    void PopPageInstant();
    void HidePage(ePages page);
    void ShowAllPages();
    void HideAllPages();
    void ShowNavBar(bool show);
    // Restarts the page's fade (its TweenAlpha) forwards or backwards.
    void TweenPage(ePages page, bool forward);
    void SetState(eState newState);
    void InitPage(ePages page);
    PageManager* Page(ePages page) const;

    // --- player operations (most do nothing while the input lock is held) ---
    void ShowTitlePage();
    void StartGame();
    void ShowCapturePage();
    void ShowBarber();
    void BackToBarber();
    void ShowGallerySingle();
    void ShowInfoPage();
    void PopInfoPage();
    void PopHelpPage();
    void PopFacebookPage();
    void ShowHomeConfirm();
    void CancelHomeConfirm();
    void GotoHome();
    void ShowUndoConfirm();
    void CancelUndoConfirm();
    void PushPopupBox(const std::string& titleText, const std::string& bodyText);
    // The capture page's take button: the photo when the camera is ready, which the child
    // then fits in the face guide on the capture page; without a photo, on to the barber page.
    void TakePicture();
    void DiscardPicture();
    // Picture sharing: the whole screen into the cache folder, and the share sheet (behind
    // the grown-up gate).
    void SharePictureNative();
    void sharingImage();
    void PopPopupBox();
    // Passed on to the barber page's manager: no lock of their own.
    void UndoBarber();
    void SelectAvatar();
    // The info page's outside links, read from the localisation table; each behind the
    // grown-up gate.
    void VisitPellworth();
    void VisitBrightreel();
    void WatchTrailer();
    void VisitTobbleWebsite();

private:
    static bool Locked();
    // The capture page's manager, or null.
    CaptureManager* Capture() const;
    // Sets the page the running transition hides when it ends (EP_UNSET: none).
    void HideWhenDone(ePages page);
    // Whether `lastPage` is a page up beneath the one in front, for a pop to return to.
    bool HasPageBeneath() const;
    // The title page with the navigation bar and the main-menu music, without the lock check.
    void GoToTitle();
    // The bar goes, then the push: every pushed page covers the navigation bar.
    void PushWithoutNavBar(ePages page);
    // The bar comes back, then the pop: the closing operation of every pushed page.
    void PopWithNavBar();
    static void OpenLink(const char* key);
};

}  // namespace game
