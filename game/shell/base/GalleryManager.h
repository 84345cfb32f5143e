// The single-picture page: shows the picture the save path captured last, at the widget's
// height and the picture's own aspect. The same picture is what the share sheet sends.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UITexture.h"

namespace game {

class GalleryManager final : public engine::Component {
public:
    static inline engine::Ref<GalleryManager> sInst;

    engine::Ref<ui::UITexture> mainImage;  // the widget that shows the picture; set in the scene
    std::shared_ptr<engine::Texture> currentImage;  // the last saved picture; empty before the first save

    void Awake() override;
    // Called by the navigator each time the page is shown.
    void InitPage();
};

}  // namespace game
