// The row of heads on the barber page. At start it makes one head per picture in its list
// from the heads' templates, lays them side by side at the markers' spacing inside its scroll
// view and makes every head a handle that drags the row. While the player chooses, the wool
// (the hairpiece) sits on whichever head the centring component has centred, dressed in that
// head's style of wool, and only that
// head's picture and its two neighbours' are in memory (wrapping round the row's ends).
// When the markers move (the window turned, and the row spaced for its new shape), the heads
// are spaced again and the row keeps the same head in the middle.
// Leans on the UI toolkit's scroll view and centring component on its own object, on each
// head's TextureManager for its picture, and on the hair manager's hairpiece. Each head's skin
// (its child "Skin", drawn behind the photo) takes that head's colour, so the face's soft edge
// runs into the skin of the head it is on. The game starts
// once `initialised` is set, at the end of the selector's first frame.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class TextureManager;

class AvatarSelector final : public engine::Component {
public:
    static inline engine::Ref<AvatarSelector> sInst;

    std::vector<std::string> avatarResourceList;  // head i's picture, a resource path; n = the number of heads
    std::vector<engine::Ref<engine::GameObject>> faceBlueprint;  // head i's template; at least n
    std::vector<engine::Ref<engine::GameObject>> markers;  // two objects; their x distance is the spacing
    std::vector<engine::Color> skinColours;  // head i's skin, round the face in its window; set in the scene
    static constexpr engine::Color kDefaultSkin{0.96f, 0.78f, 0.64f, 1.0f};  // a head the list has no colour for
    float headSpacing = 0.0f;  // between neighbouring heads along x, selector's local units; from the markers
    std::vector<engine::Ref<engine::GameObject>> faces;  // the heads, in list order
    std::vector<engine::Ref<TextureManager>> facesTM;    // head i's picture (on its first child)
    engine::Ref<engine::GameObject> activeHead;          // the head carrying the wool
    bool initialised = false;                            // the heads are built

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void InitAvatarSelector();
    // Loads head `selected`'s picture and its neighbours', releases every other.
    void SetLoadedAvatars(int selected);
    // Puts the wool on the centred head (each frame while the player chooses).
    void UpdateAvatarSelector();
    void Init() {}
    // Head i's skin colour (kDefaultSkin beyond the list).
    engine::Color SkinColour(std::size_t i) const { return i < skinColours.size() ? skinColours[i] : kDefaultSkin; }

private:
    static constexpr const char* kSkinName = "Skin";  // the head's child behind the photo
    void PaintSkin(engine::GameObject& head, std::size_t i) const;
    engine::Routine StartupInit();
    float MarkerSpacing() const;
    void Respace(float spacing);
};

}  // namespace game
