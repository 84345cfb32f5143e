// The game's page navigator. For now it carries what grooming reads: the page in front
// (`currentPage`), numbered by ePages; tools follow the finger only on the barber page.
// Showing, pushing and popping pages with their transitions join it later.
#pragma once

#include "engine/scene/Component.h"

namespace game {

// The value is also the index of the page in the navigator's list of pages.
enum ePages {
    EP_UNSET = -1,  // no page
    EP_NAVBAR = 0,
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

class NavigationManager final : public engine::Component {
public:
    static inline engine::Ref<NavigationManager> sInst;

    ePages currentPage = EP_UNSET;  // the page in front

    void Awake() override;

    // The page in front as any caller reads it: EP_UNSET without a navigator in the scene.
    static ePages CurrentPage() { return sInst ? sInst->currentPage : EP_UNSET; }
};

}  // namespace game
