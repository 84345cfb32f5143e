/*
 * Moves the player between pages through a small state machine. Player operations that show, open
 * or close a page do nothing while input is locked; otherwise they replace the page in front, lay
 * one over it or return to the one beneath. Each such change sets currentPage first, leaves the
 * page to hide in pageToHide and calls SetState, which raises the lock. Update waits out
 * transitionTime, hides the waiting page and goes idle, which lifts the lock. A single lastPage
 * slot remembers the page beneath, so returning works one level deep.
 */
#include "game/shell/flow/NavigationManager.h"

#include "engine/core/Console.h"
#include "engine/native/UrlOpener.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/shell/flow/SpokenPrompt.h"
#include "game/barber/BarberManager.h"
#include "game/barber/CaptureManager.h"
#include "game/barber/NativeShareImage.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GrownUpGate.h"
#include "game/shell/flow/NavBarManager.h"
#include "game/shell/flow/PageManager.h"
#include "game/shell/base/Singleton.h"
#include "game/tools/ToolManager.h"
#include "ui/languagetable/Localization.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/UIPlayTween.h"

namespace game {

REGISTER_COMPONENT(NavigationManager) {
    d.Field("transitionTime", &NavigationManager::transitionTime);
    d.Field("pages", &NavigationManager::pages);
    d.Field("popupBoxTitle", &NavigationManager::popupBoxTitle);
    d.Field("popupBoxBody", &NavigationManager::popupBoxBody);
    d.Operation("ShowTitlePage", &NavigationManager::ShowTitlePage);
    d.Operation("StartGame", &NavigationManager::StartGame);
    d.Operation("ShowCapturePage", &NavigationManager::ShowCapturePage);
    d.Operation("ShowBarber", &NavigationManager::ShowBarber);
    d.Operation("BackToBarber", &NavigationManager::BackToBarber);
    d.Operation("ShowGallerySingle", &NavigationManager::ShowGallerySingle);
    d.Operation("TakePicture", &NavigationManager::TakePicture);
    d.Operation("DiscardPicture", &NavigationManager::DiscardPicture);
    d.Operation("SharePictureNative", &NavigationManager::SharePictureNative);
    d.Operation("sharingImage", &NavigationManager::sharingImage);
    d.Operation("ShowInfoPage", &NavigationManager::ShowInfoPage);
    d.Operation("PopInfoPage", &NavigationManager::PopInfoPage);
    d.Operation("PopHelpPage", &NavigationManager::PopHelpPage);
    d.Operation("PopFacebookPage", &NavigationManager::PopFacebookPage);
    d.Operation("ShowHomeConfirm", &NavigationManager::ShowHomeConfirm);
    d.Operation("CancelHomeConfirm", &NavigationManager::CancelHomeConfirm);
    d.Operation("GotoHome", &NavigationManager::GotoHome);
    d.Operation("ShowUndoConfirm", &NavigationManager::ShowUndoConfirm);
    d.Operation("CancelUndoConfirm", &NavigationManager::CancelUndoConfirm);
    d.Operation("PopPopupBox", &NavigationManager::PopPopupBox);
    d.Operation("UndoBarber", &NavigationManager::UndoBarber);
    d.Operation("SelectAvatar", &NavigationManager::SelectAvatar);
    d.Operation("VisitPellworth", &NavigationManager::VisitPellworth);
    d.Operation("VisitBrightreel", &NavigationManager::VisitBrightreel);
    d.Operation("WatchTrailer", &NavigationManager::WatchTrailer);
    d.Operation("VisitTobbleWebsite", &NavigationManager::VisitTobbleWebsite);
    d.Operation("ShowNavBar", &NavigationManager::ShowNavBar);
    d.Operation("PopPage", &NavigationManager::PopPage);
}

namespace {
const SingletonReset<NavigationManager> reset("NavigationManager");

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }
}  // namespace

// Every page is active during the first frame, so that the set-up of all page components
// (buttons, pictures, the head selector) runs; the game start hides them again.
void NavigationManager::Awake() {
    RegisterSingleton(sInst, *this);
    ShowAllPages();
}

// The clock restarts at each SetState, so a transition ends on the first frame that brings the sum
// to transitionTime: with 0.5 seconds and frames of 0.2, on the third. The old page is hidden
// before the state goes idle, so it is gone by the time input is unlocked.
void NavigationManager::Update() {
    stateTime += engine::Time::deltaTime();
    if ((state == ES_TRANSITION || state == ES_TRANSITION_POP) && stateTime >= transitionTime) {
        if (pageToHide != EP_UNSET) {
            HidePage(pageToHide);
            pageToHide = EP_UNSET;
        }
        SetState(ES_IDLE);
    }
}

// The page's enum value is its index in pages, so the list set in the scene must keep the order of
// ePages. A value outside the list or an empty entry gives null, which callers have to test.
PageManager* NavigationManager::Page(ePages page) const {
    const int index = static_cast<int>(page);
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return pages[index].Get();
}

// SetState raises this lock for both kinds of transition and lowers it on idle, so a tap made in
// between is dropped, not queued. It is a plain flag, not a count: going idle clears it whoever
// set it.
bool NavigationManager::Locked() { return GameManager::InputLocked(); }

// --- core operations ---

void NavigationManager::ShowPage(ePages page, bool hideOld) {
    // The old page is read before currentPage changes, and HideWhenDone needs the new value
    // already in place. Showing the page already in front hides nothing but still runs its
    // InitPage again. lastPage is left alone, so a replaced page does not become one to return to.
    const ePages old = currentPage;
    currentPage = page;
    HideWhenDone(hideOld ? old : EP_UNSET);
    SetState(ES_TRANSITION);
}

void NavigationManager::PushPage(ePages page) {
    // SetState touches only the buttons of the new page, so those of the page being covered are
    // switched off here; they come back when a pop makes it current again and the state goes idle.
    if (PageManager* current = Page(currentPage)) current->EnableButtons(false);
    lastPage = currentPage;
    currentPage = page;
    // Nothing new is queued for hiding, so the covered page stays active, which is what
    // HasPageBeneath looks for later.
    HideWhenDone(EP_UNSET);
    SetState(ES_TRANSITION);
}

// With nothing beneath to return to (nothing was pushed, the page beneath has been hidden
// since, or a later push and pop over this page left it in the one slot), a pop would leave
// no page in front: it goes to the title page instead.
void NavigationManager::PopPage() {
    // Example: B is pushed over A and C over B, then C is popped. Now currentPage and lastPage are
    // both B, so the next pop finds nothing beneath and goes to the title, although A was once
    // under B.
    if (!HasPageBeneath()) {
        GoToTitle();
        return;
    }
    const ePages top = currentPage;
    currentPage = lastPage;
    HideWhenDone(top);
    SetState(ES_TRANSITION_POP);
    // This must follow the change of currentPage, since the prompt is looked for under the page
    // that is back in front.
    if (PageManager* back = Page(currentPage)) SpokenPrompt::SayAgainUnder(*back->gameObject());
}

// Unlike PopPage this never enters a transition, so it does not raise the lock, and GotoHome can
// call ShowTitlePage right after it. The slot is emptied if it held this page, so that a later
// transition does not hide it a second time.
void NavigationManager::PopPageInstant() {
    const ePages top = currentPage;
    currentPage = lastPage;
    if (pageToHide == top) pageToHide = EP_UNSET;
    HidePage(top);
}

// One slot holds the page to hide. A transition cut short by another must not leave its page
// up for good, nor hide the page now in front: a page still waiting is hidden at once when a
// different one takes its place, and kept waiting when the new transition hides nothing.
void NavigationManager::HideWhenDone(ePages page) {
    // Example: while A gives way to B, A waits in the slot; if A is shown again before that ends,
    // A is taken out here and B is put in its place below.
    if (pageToHide == currentPage) pageToHide = EP_UNSET;  // back in front
    if (page == EP_UNSET || page == currentPage) return;
    if (pageToHide != EP_UNSET && pageToHide != page) HidePage(pageToHide);
    pageToHide = page;
}

// Being remembered is not enough: the page must still be active, since a page shown since then may
// have replaced it. The two slots being equal means the remembered page is the one in front, not
// one below it.
bool NavigationManager::HasPageBeneath() const {
    const PageManager* beneath = lastPage == currentPage ? nullptr : Page(lastPage);
    return beneath != nullptr && beneath->gameObject()->activeSelf();
}

void NavigationManager::HidePage(ePages page) {
    // The capture page is closed before its object is hidden. Hiding a page by another route, as
    // HideAllPages does, skips this step.
    if (page == EP_CAPTURE) {
        if (CaptureManager* capture = Capture()) capture->ClosePage();
    }
    if (PageManager* manager = Page(page)) manager->ShowPage(false);
}

CaptureManager* NavigationManager::Capture() const {
    PageManager* page = Page(EP_CAPTURE);
    return page ? page->GetComponent<CaptureManager>() : nullptr;
}

void NavigationManager::ShowAllPages() {
    for (const engine::Ref<PageManager>& page : pages) {
        if (page && !page->gameObject()->activeSelf()) page->gameObject()->SetActive(true);
    }
}

// Only the objects are switched off; currentPage, the state and pageToHide keep their values, so a
// page has to be shown afterwards to bring them back in line.
void NavigationManager::HideAllPages() {
    for (const engine::Ref<PageManager>& page : pages) {
        if (page) page->gameObject()->SetActive(false);
    }
}

// Visibility and buttons are switched together because the bar is never currentPage in these
// operations, and SetState enables or disables buttons only for that page.
void NavigationManager::ShowNavBar(bool show) {
    Global::DebugLog(std::string("NavBar: ") + TrueFalse(show));
    if (PageManager* bar = Page(EP_NAVBAR)) {
        bar->ShowPage(show);
        bar->EnableButtons(show);
    }
}

void NavigationManager::TweenPage(ePages page, bool forward) {
    PageManager* manager = Page(page);
    auto* tween = manager ? manager->GetComponent<ui::TweenAlpha>() : nullptr;
    if (!tween) return;
    tween->ResetToBeginning();
    tween->Play(forward);
}

void NavigationManager::SetState(eState newState) {
    state = newState;
    // A transition that begins during another therefore gets its full transitionTime.
    stateTime = 0.0f;
    PageManager* bar = Page(EP_NAVBAR);
    NavBarManager* navBar = bar ? bar->GetComponent<NavBarManager>() : nullptr;
    GameManager* game = GameManager::sInst.Get();
    PageManager* current = Page(currentPage);
    switch (newState) {
        case ES_TRANSITION_POP:
            // The page coming back was never hidden, so it is neither shown nor initialised again
            // and keeps what the player left on it. Its buttons stay off until idle.
            if (navBar) navBar->UpdateNavBar();
            if (game) game->lockInput = true;
            break;
        case ES_TRANSITION:
            // The page is shown before InitPage runs, so its set-up works on an active object. The
            // buttons go off after it, so whatever InitPage does to them, they end disabled until
            // idle.
            if (current) current->ShowPage(true);
            if (game) game->lockInput = true;
            InitPage(currentPage);
            if (current) current->EnableButtons(false);
            if (navBar) navBar->UpdateNavBar();
            break;
        case ES_IDLE:
            if (game) game->lockInput = false;
            if (current) current->EnableButtons(true);
            // Going home fades out whatever page lay under the confirmation.
            if (navBar && navBar->homeConfirmButton && current && currentPage != EP_HOME_CONFIRM &&
                currentPage != EP_UNDO_CONFIRM) {
                // Both confirmations are left out above, so while one is up the target stays on
                // the page beneath: idle on the barber page aims the tweens there, and opening the
                // home confirmation does not move them. Only tweens that play in reverse are
                // aimed; others keep the target they have.
                for (ui::UIPlayTween* play : navBar->homeConfirmButton->GetComponents<ui::UIPlayTween>()) {
                    if (play->playDirection == ui::UIPlayTween::Direction::Reverse) {
                        play->tweenTarget = current->gameObject();
                    }
                }
            }
            break;
        default:
            break;
    }
}

// Runs inside SetState for forward transitions only, not for pops. backAction reaches the barber
// page and is then cleared whichever page was shown, so it holds for one transition.
void NavigationManager::InitPage(ePages page) {
    if (page == EP_GALLERY_SINGLE && GalleryManager::sInst) GalleryManager::sInst->InitPage();
    if (page == EP_BARBER && BarberManager::sInst) BarberManager::sInst->InitPage(backAction);
    if (page == EP_CAPTURE) {
        if (CaptureManager* capture = Capture()) capture->InitPage();
    }
    backAction = false;
}

// --- player operations ---

void NavigationManager::ShowTitlePage() {
    if (Locked()) return;
    GoToTitle();
}

// Has no lock test of its own, so PopPage can fall back on it; ShowTitlePage is the same move with
// the test. It also brings the bar back, which GotoHome depends on, as the confirmation was pushed
// with the bar hidden.
void NavigationManager::GoToTitle() {
    ShowNavBar(true);
    ShowPage(EP_TITLE);
    if (SoundManager::sInst) SoundManager::sInst->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
}

void NavigationManager::StartGame() {
    if (Locked()) return;
    ShowPage(EP_HELP);
}

void NavigationManager::ShowCapturePage() {
    engine::Console::Log("ShowCapturePage");
    if (Locked()) return;
    ShowPage(EP_CAPTURE);
    if (SoundManager::sInst) SoundManager::sInst->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
}

void NavigationManager::ShowBarber() {
    engine::Console::Log("ShowBarber");
    if (Locked()) return;
    ShowPage(EP_BARBER);
}

void NavigationManager::BackToBarber() {
    if (Locked()) return;
    // Must be set before ShowPage, which calls InitPage before it returns. It comes after the lock
    // test, so a refused tap leaves no flag behind for a later visit.
    backAction = true;
    ShowPage(EP_BARBER);
}

void NavigationManager::ShowGallerySingle() {
    if (Locked()) return;
    // Plays the fade of the page in front backward and that of the gallery page forward. This has
    // to come before ShowPage, which changes currentPage.
    for (ePages page : {currentPage, EP_GALLERY_SINGLE}) {
        PageManager* manager = Page(page);
        if (auto* tween = manager ? manager->GetComponent<ui::TweenAlpha>() : nullptr) {
            tween->Play(page == EP_GALLERY_SINGLE);
        }
    }
    ShowPage(EP_GALLERY_SINGLE);
}

void NavigationManager::ShowInfoPage() {
    if (Locked()) return;
    PushWithoutNavBar(EP_INFO);
}

void NavigationManager::PopInfoPage() {
    if (Locked()) return;
    PageManager* current = Page(currentPage);
    auto* tween = current ? current->GetComponent<ui::TweenAlpha>() : nullptr;
    // Tested before PopWithNavBar, so a close refused here leaves the bar hidden as well as the
    // page up.
    if (tween && tween->IsInvoking()) return;
    PopWithNavBar();
}

void NavigationManager::PopHelpPage() {
    if (Locked()) return;
    engine::Console::Log("PopHelpPage");
    CaptureManager* capture = Capture();
    // The help shown straight from the title (StartGame) lies over no page: closing it goes
    // on to the capture page it explains, which then starts its camera at once.
    if (!HasPageBeneath()) {
        // The mark has to come first: ShowPage runs the capture page's InitPage before it returns,
        // and a mark set afterwards would come too late for it.
        if (capture) capture->MarkHelpShown();
        ShowPage(EP_CAPTURE);
        return;
    }
    PopPage();
    // Closing help starts the capture page's camera a moment later.
    if (capture) StartRoutine(capture->InitCamera());
}

void NavigationManager::TakePicture() {
    engine::Console::Log("TakePicture ");
    CaptureManager* capture = Capture();
    if (capture && capture->isFrontCamReady()) {
        // Only the photo needs this test; the other way through ends in ShowBarber, which makes
        // its own.
        if (Locked()) return;
        capture->TakePhoto();
        // The child fits the face in the guide first; the tick goes on to the heads.
        if (capture->captured()) return;
    } else {
        engine::Console::Log("cam not ready so ignoring capture press ");
    }
    const ePages before = currentPage;
    ShowBarber();
    // The flash covers the change: the capture page goes at once, so the heads never fade in
    // over the photo and its words.
    if (before == EP_CAPTURE && currentPage == EP_BARBER && pageToHide == EP_CAPTURE) {
        HidePage(EP_CAPTURE);
        pageToHide = EP_UNSET;
    }
}

void NavigationManager::DiscardPicture() {
    if (Locked()) return;
    if (CaptureManager* capture = Capture()) capture->DiscardPhoto();
}

void NavigationManager::SharePictureNative() { StartRoutine(NativeShareImage::CaptureScreenToCache()); }

void NavigationManager::sharingImage() { NativeShareImage::RequestShare(); }

void NavigationManager::PopFacebookPage() {
    if (Locked()) return;
    PopWithNavBar();
}

void NavigationManager::ShowHomeConfirm() {
    if (Locked()) return;
    PushWithoutNavBar(EP_HOME_CONFIRM);
}

void NavigationManager::CancelHomeConfirm() {
    if (Locked()) return;
    PopWithNavBar();
}

// The confirmation goes at once; the page under it is hidden when the title page's
// transition ends.
void NavigationManager::GotoHome() {
    if (Locked()) return;
    Global::DebugLog("Going HOME");
    Global::DebugLog("Nav state");
    if (ToolManager::sInst) ToolManager::sInst->CancelAllToolSounds();
    // With the confirmation pushed over the barber page, this makes the barber page current again,
    // so ShowTitlePage treats it as the old page. Without this step the confirmation would be the
    // old page and the barber page would stay active under the title.
    PopPageInstant();
    ShowTitlePage();
}

void NavigationManager::ShowUndoConfirm() {
    if (Locked()) return;
    PushWithoutNavBar(EP_UNDO_CONFIRM);
}

void NavigationManager::CancelUndoConfirm() {
    if (Locked()) return;
    PopWithNavBar();
}

void NavigationManager::PushPopupBox(const std::string& titleText, const std::string& bodyText) {
    Global::DebugLog("PushPopupBox: " + titleText);
    // Tested before the labels are written, so a refused box does not change the words of one
    // already on its way in or out.
    if (Locked()) return;
    if (popupBoxTitle) popupBoxTitle->text = titleText;
    if (popupBoxBody) popupBoxBody->text = bodyText;
    PushWithoutNavBar(EP_POPUPBOX);
}

void NavigationManager::PopPopupBox() {
    if (Locked()) return;
    PopWithNavBar();
}

// Hands the undo to the barber manager and pops nothing itself.
void NavigationManager::UndoBarber() {
    if (BarberManager::sInst) BarberManager::sInst->UndoBarber();
}

void NavigationManager::SelectAvatar() {
    if (BarberManager::sInst) BarberManager::sInst->SelectAvatar();
}

// The bar is hidden here and comes back through PopWithNavBar or GoToTitle, so a page pushed this
// way should be left by one of those; a bare PopPage with a page beneath does not restore it.
void NavigationManager::PushWithoutNavBar(ePages page) {
    ShowNavBar(false);
    PushPage(page);
}

void NavigationManager::PopWithNavBar() {
    ShowNavBar(true);
    PopPage();
}

// Every link leaves the game, so a grown-up opens it.
void NavigationManager::OpenLink(const char* key) {
    // The lambda keeps only the pointer to the key and may run many frames later, so callers must
    // pass text that lives on, as the literals below do. The address is looked up after the gate
    // is passed, in the language then in force.
    GrownUpGate::Request([key] { engine::UrlOpener::OpenURL(ui::Localization::Get(key)); });
}

void NavigationManager::VisitPellworth() { OpenLink("#Info_PellworthURL"); }
void NavigationManager::VisitBrightreel() { OpenLink("#Info_BrightreelURL"); }
void NavigationManager::WatchTrailer() { OpenLink("#Info_WatchTrailerURL"); }
void NavigationManager::VisitTobbleWebsite() { OpenLink("#Info_VisitTobbleSiteURL"); }

}  // namespace game
