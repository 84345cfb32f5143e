// The pieces a child dresses the head with: hats, bows, clips, glasses, stickers. The tray's
// second page shows one button per piece; a finger pressed on a button picks that piece up
// and it follows the finger. Let go over the head and it stays; let go anywhere else and it
// is gone. A worn piece is picked up again by pressing on it, moved the same way, or dragged
// off the head to take it off. While a piece is held, a second finger turns and sizes it: the
// piece turns as the line between the two fingers turns and grows as they spread.
//
// Each piece is drawn in the world beside the wool, at the drawing order of its kind (a clip
// among the tufts, a hat above them), so the saved picture shows it. Every change a child
// makes is one step of the grooming record (ToolManager::RecordDress); undo and "start
// again" give back the pieces the record leaves (Wear). A wool reset takes every piece off.
// While the pieces page shows, the tools do not touch the wool.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/tools/GroomingRecord.h"

namespace engine {
class Sprite;
}

namespace game {

class AccessoryManager final : public engine::Component {
public:
    using Piece = GroomingRecord::Piece;

    static constexpr float kPieceDepth = -0.3f;    // world z of the worn pieces, just before the wool
    static constexpr float kSmallestSize = 0.4f;   // a piece never shrinks below this share of its drawing
    static constexpr float kLargestSize = 3.0f;    // nor grows past this

    static inline engine::Ref<AccessoryManager> sInst;

    std::vector<std::shared_ptr<engine::Sprite>> pieceSprites;  // by piece
    std::vector<int> pieceLayers;     // drawing order by piece: among the wool or above it
    std::vector<float> pieceSizes;    // world units across at size 1, by piece
    std::vector<engine::Ref<engine::GameObject>> toolPage;  // the tools' buttons, hidden while dressing
    engine::Ref<engine::GameObject> piecePage;             // the pieces' buttons

    void Awake() override;
    void Start() override;
    void Update() override;

    // The tray's tabs.
    void ShowPieces();
    void ShowTools();
    bool Dressing() const;

    // A finger pressed on the tray's button of `kind`: that piece follows it.
    void PickFromTray(int kind);
    // Puts exactly these pieces on the head (undo, replay, a new head); any held piece is dropped.
    void Wear(const std::vector<Piece>& pieces);
    const std::vector<Piece>& Worn() const { return worn; }
    bool Holding() const { return held >= 0; }

private:
    // The two fingers' line as the second finger came down, and the held piece then.
    struct Grip {
        bool on = false;
        float distance = 0.0f;
        float angle = 0.0f;
        Piece start;
    };

    void FollowWoolResets();
    void PickWorn(engine::Vector2 screen);
    void Carry();
    void TurnAndSize();
    void LetGo();
    void Show();
    bool PointOnPlane(engine::Vector2 screen, engine::Vector3& place) const;
    float Radius(const Piece& piece) const;
    bool KnownKind(int kind) const;

    std::vector<Piece> worn;
    std::vector<engine::Ref<engine::GameObject>> shown;  // one drawn object per worn piece
    std::vector<Piece> beforePickUp;  // the pieces worn as the finger went down
    int held = -1;                     // the worn piece under the finger
    Grip grip;
    int seenResets = 0;
};

}  // namespace game
