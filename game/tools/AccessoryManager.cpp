#include "game/tools/AccessoryManager.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/base/InputManager.h"
#include "game/shell/base/Singleton.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"
#include "lib/input/Touches.h"

namespace game {

REGISTER_COMPONENT(AccessoryManager) {
    d.Field("pieceSprites", &AccessoryManager::pieceSprites);
    d.Field("pieceLayers", &AccessoryManager::pieceLayers);
    d.Field("pieceSizes", &AccessoryManager::pieceSizes);
    d.Field("toolPage", &AccessoryManager::toolPage);
    d.Field("piecePage", &AccessoryManager::piecePage);
    d.Operation("ShowPieces", &AccessoryManager::ShowPieces);
    d.Operation("ShowTools", &AccessoryManager::ShowTools);
}

namespace {

const SingletonReset<AccessoryManager> reset("AccessoryManager");

// The two first fingers on the screen, when there are two.
bool TwoFingers(engine::Vector2& first, engine::Vector2& second) {
    const auto& touches = lib::Touches::touches;
    if (lib::Touches::touchCount < 2 || touches.size() < 2 || !touches[0] || !touches[1]) return false;
    first = touches[0]->position;
    second = touches[1]->position;
    return true;
}

}  // namespace

void AccessoryManager::Awake() { RegisterSingleton(sInst, *this); }

// The second finger is read from the touch tracker, which nothing else in the game starts.
void AccessoryManager::Start() { lib::Touches::Init(); }

void AccessoryManager::Update() {
    FollowWoolResets();
    const InputManager* inp = InputManager::sInst.Get();
    if (!inp) return;
    if (held < 0) {
        if (Dressing() && inp->keyDown) PickWorn(inp->downPosition);
        return;
    }
    if (!inp->keyHeld) {
        LetGo();
        return;
    }
    if (lib::Touches::touchCount >= 2) {
        TurnAndSize();
    } else {
        grip.on = false;
        Carry();
    }
    Show();
}

void AccessoryManager::ShowPieces() {
    if (ToolManager::sInst) ToolManager::sInst->DisableTool();
    for (const auto& item : toolPage) {
        if (item) item->SetActive(false);
    }
    if (piecePage) piecePage->SetActive(true);
}

void AccessoryManager::ShowTools() {
    if (held >= 0) LetGo();
    if (piecePage) piecePage->SetActive(false);
    for (const auto& item : toolPage) {
        if (item) item->SetActive(true);
    }
}

bool AccessoryManager::Dressing() const { return piecePage && piecePage->activeInHierarchy(); }

// A new head, or starting again, takes every piece off with the wool.
void AccessoryManager::FollowWoolResets() {
    const int resets = HairManager::sInst ? HairManager::sInst->Resets() : 0;
    if (resets == seenResets) return;
    seenResets = resets;
    Wear({});
}

void AccessoryManager::PickFromTray(int kind) {
    if (held >= 0 || !KnownKind(kind) || !InputManager::sInst) return;
    beforePickUp = worn;
    Piece piece{kind, {}, 0.0f, 1.0f};
    if (!PointOnPlane(InputManager::sInst->downPosition, piece.place)) return;
    worn.push_back(piece);
    held = static_cast<int>(worn.size()) - 1;
    Show();
}

// The piece under the finger drawn on top of the others is the one picked up.
void AccessoryManager::PickWorn(engine::Vector2 screen) {
    engine::Vector3 point;
    if (!PointOnPlane(screen, point)) return;
    int best = -1;
    for (int i = 0; i < static_cast<int>(worn.size()); ++i) {
        const engine::Vector3 away = point - worn[i].place;
        const float reach = Radius(worn[i]);
        if (away.x * away.x + away.y * away.y > reach * reach) continue;
        if (best < 0 || pieceLayers[worn[i].kind] >= pieceLayers[worn[best].kind]) best = i;
    }
    if (best < 0) return;
    beforePickUp = worn;
    held = best;
}

void AccessoryManager::Carry() {
    engine::Vector3 place;
    if (PointOnPlane(InputManager::sInst->downPosition, place)) worn[held].place = place;
}

// Turning from where the second finger came down: the line between the fingers turns the
// piece as much as it turns, and its length sizes the piece by the same share.
void AccessoryManager::TurnAndSize() {
    engine::Vector2 first, second;
    if (!TwoFingers(first, second)) return;
    const engine::Vector2 line = second - first;
    const float distance = std::sqrt(line.x * line.x + line.y * line.y);
    const float angle = std::atan2(line.y, line.x) * engine::Mathf::Rad2Deg;
    if (!grip.on) {
        if (distance <= 0.0f) return;
        grip = {true, distance, angle, worn[held]};
        return;
    }
    Piece& piece = worn[held];
    piece.size = std::clamp(grip.start.size * distance / grip.distance, kSmallestSize, kLargestSize);
    piece.turn = grip.start.turn + engine::Mathf::DeltaAngle(grip.angle, angle);
}

// Over the head the piece stays; anywhere else it comes off. A change is one step to undo.
void AccessoryManager::LetGo() {
    const InputManager* inp = InputManager::sInst.Get();
    const bool onHead = inp && ToolManager::sInst && ToolManager::sInst->HeadSurfaceUnder(inp->downPosition);
    if (!onHead) worn.erase(worn.begin() + held);
    held = -1;
    grip.on = false;
    Show();
    if (worn != beforePickUp && ToolManager::sInst) ToolManager::sInst->RecordDress(worn);
}

void AccessoryManager::Wear(const std::vector<Piece>& pieces) {
    held = -1;
    grip.on = false;
    worn.clear();
    for (const Piece& piece : pieces) {
        if (KnownKind(piece.kind)) worn.push_back(piece);
    }
    Show();
}

// One drawn object per worn piece, in the order they were put on.
void AccessoryManager::Show() {
    while (shown.size() > worn.size()) {
        if (shown.back()) engine::Object::Destroy(shown.back().Get());
        shown.pop_back();
    }
    while (shown.size() < worn.size()) {
        engine::GameObject* object = engine::GameObject::Create("Piece", transform());
        object->AddComponent<engine::SpriteRenderer>();
        shown.emplace_back(object);
    }
    for (std::size_t i = 0; i < worn.size(); ++i) {
        const Piece& piece = worn[i];
        auto* renderer = shown[i]->GetComponent<engine::SpriteRenderer>();
        renderer->sprite = pieceSprites[piece.kind];
        renderer->sortingOrder = pieceLayers[piece.kind];
        engine::Transform* place = shown[i]->transform();
        place->SetPosition({piece.place.x, piece.place.y, kPieceDepth});
        place->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, piece.turn));
        // A sprite spans its pixel width over its pixels per unit at scale 1.
        const engine::Sprite& art = *renderer->sprite;
        const float scale = 2.0f * Radius(piece) * art.pixelsPerUnit / art.rect.width;
        place->SetLocalScale({scale, scale, 1.0f});
    }
}

// Where the finger's ray meets the plane the pieces are worn in.
bool AccessoryManager::PointOnPlane(engine::Vector2 screen, engine::Vector3& place) const {
    const engine::Camera* camera = CameraManager::sInst ? CameraManager::sInst->camera3D.Get() : nullptr;
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::abs(ray.direction.z) < 1e-6f) return false;
    const float along = (kPieceDepth - ray.origin.z) / ray.direction.z;
    place = ray.origin + ray.direction * along;
    return true;
}

float AccessoryManager::Radius(const Piece& piece) const { return 0.5f * pieceSizes[piece.kind] * piece.size; }

bool AccessoryManager::KnownKind(int kind) const {
    return kind >= 0 && kind < static_cast<int>(pieceSprites.size()) && kind < static_cast<int>(pieceLayers.size()) &&
           kind < static_cast<int>(pieceSizes.size()) && pieceSprites[kind];
}

}  // namespace game
