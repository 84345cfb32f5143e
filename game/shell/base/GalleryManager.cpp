/*
 * Puts the current picture in the page's widget and fits the widget's width to it.
 */
#include "game/shell/base/GalleryManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(GalleryManager) {
    d.Field("mainImage", &GalleryManager::mainImage);
    d.Operation("InitPage", &GalleryManager::InitPage);
}

namespace {
const SingletonReset<GalleryManager> reset("GalleryManager");
}

void GalleryManager::Awake() { RegisterSingleton(sInst, *this); }

// Before the first save there is no picture: the widget stays as it is.
void GalleryManager::InitPage() {
    if (!mainImage) return;
    mainImage->mainTexture = currentImage;
    // A height of 0 would make the division below fail.
    if (!currentImage || currentImage->height() <= 0) return;
    // The widget's height stays and its width follows: a 600 x 800 picture in a widget 400 high
    // gives 0.75 * 400 = 300. The casts matter, as whole-number division would give 0.
    mainImage->width = static_cast<int>(static_cast<float>(currentImage->width()) /
                                        static_cast<float>(currentImage->height()) *
                                        static_cast<float>(mainImage->height));
    mainImage->ResetAndUpdateAnchors();
}

}  // namespace game
