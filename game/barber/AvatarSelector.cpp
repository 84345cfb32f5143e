/*
 * Builds the row of heads once the first layout is done, then follows two outside movements: the
 * markers, which LateUpdate watches to space the row again, and the centred head, which
 * UpdateAvatarSelector makes the wool's parent. activeHead is read back from that parent and tells
 * both Respace and the barber manager which head is in use. faces, facesTM and avatarResourceList
 * share one index, so a head that could not be made leaves an empty entry.
 */
#include "game/barber/AvatarSelector.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/barber/BarberManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/base/Singleton.h"
#include "game/shell/flow/TextureManager.h"
#include "game/wool/HairManager.h"
#include "ui/scroll/UICenterOnChild.h"
#include "ui/scroll/UIDragScrollView.h"
#include "ui/scroll/UIScrollView.h"

namespace game {

REGISTER_COMPONENT(AvatarSelector) {
    d.Field("avatarResourceList", &AvatarSelector::avatarResourceList);
    d.Field("faceBlueprint", &AvatarSelector::faceBlueprint);
    d.Field("markers", &AvatarSelector::markers);
    d.Field("skinColours", &AvatarSelector::skinColours);
    d.Operation("Init", &AvatarSelector::Init);
    d.Operation("UpdateAvatarSelector", &AvatarSelector::UpdateAvatarSelector);
}

namespace {

const SingletonReset<AvatarSelector> reset("AvatarSelector");

void PointAt(engine::GameObject& object, ui::UIScrollView* view) {
    if (auto* drag = object.GetComponent<ui::UIDragScrollView>()) drag->scrollView = view;
}

}  // namespace

void AvatarSelector::Awake() { RegisterSingleton(sInst, *this); }

void AvatarSelector::Start() { StartRoutine(StartupInit()); }

engine::Routine AvatarSelector::StartupInit() {
    // The scene's layout has run once by the end of this frame.
    co_await engine::WaitForEndOfFrame{};
    if (markers.size() >= 2 && markers[0] && markers[1]) headSpacing = MarkerSpacing();
    InitAvatarSelector();
    initialised = true;
}

float AvatarSelector::MarkerSpacing() const {
    return markers[1]->transform()->localPosition().x - markers[0]->transform()->localPosition().x;
}

void AvatarSelector::LateUpdate() {
    if (!initialised || markers.size() < 2 || !markers[0] || !markers[1]) return;
    const float spacing = MarkerSpacing();
    // An exact comparison is enough: headSpacing came from the same subtraction, so markers that
    // stay put give the very same number.
    if (spacing != headSpacing) Respace(spacing);
}

void AvatarSelector::Respace(float spacing) {
    std::size_t middle = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (!faces[i]) continue;
        if (faces[i].Get() == activeHead.Get()) middle = i;
        faces[i]->transform()->SetLocalPosition({spacing * static_cast<float>(i), 0.0f, 0.0f});
    }
    // The row moves by as much as the middle head did, the other way.
    engine::Vector3 row = transform()->localPosition();
    // With the spacing going from 200 to 300 and head 2 in the middle, that head moves from x 400
    // to 600 and the row goes back by 200. headSpacing must still hold the old spacing here.
    row.x -= (spacing - headSpacing) * static_cast<float>(middle);
    transform()->SetLocalPosition(row);
    headSpacing = spacing;
    auto* centring = GetComponent<ui::UICenterOnChild>();
    if (centring && centring->enabled() && faces.size() > middle && faces[middle]) centring->CenterOn(faces[middle].Get());
}

void AvatarSelector::InitAvatarSelector() {
    Global::DebugLog("Init AvatarSelector");
    const std::size_t n = avatarResourceList.size();
    faces.assign(n, {});
    facesTM.assign(n, {});
    auto* view = GetComponent<ui::UIScrollView>();
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= faceBlueprint.size() || !faceBlueprint[i]) {
            Global::DebugLogError("AvatarSelector: no template for head " + std::to_string(i));
            continue;
        }
        engine::GameObject* head = engine::Instantiate(*faceBlueprint[i]);
        head->SetName(head->name() + "_" + std::to_string(i));
        const engine::Vector3 scale = head->transform()->localScale();
        head->transform()->SetParent(transform(), false);
        head->transform()->SetLocalPosition({headSpacing * static_cast<float>(i), 0.0f, 0.0f});
        head->transform()->SetLocalScale(scale);
        PointAt(*head, view);
        // Only direct children are visited; a drag handle on a deeper child is not pointed at the
        // view here.
        for (engine::Transform* child : head->transform()->children()) PointAt(*child->gameObject(), view);
        faces[i] = head;
        PaintSkin(*head, i);
        if (head->transform()->childCount() > 0) {
            // The picture must be the template's first child; if its TextureManager sits
            // elsewhere, facesTM stays empty for this head and the selector loads no picture for
            // it.
            engine::GameObject* picture = head->transform()->GetChild(0)->gameObject();
            if (auto* tm = picture->GetComponent<TextureManager>()) {
                tm->assetName = avatarResourceList[i];
                facesTM[i] = tm;
            }
        }
    }
    if (n > 0 && BarberManager::sInst) BarberManager::sInst->face = faces[0];
}

void AvatarSelector::PaintSkin(engine::GameObject& head, std::size_t i) const {
    engine::Transform* skin = head.transform()->Find(kSkinName);
    auto* renderer = skin ? skin->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->color = SkinColour(i);
}

void AvatarSelector::SetLoadedAvatars(int selected) {
    const int n = static_cast<int>(facesTM.size());
    if (n == 0) return;
    // Wraps round the ends: of five heads, 0 selected gives next 1 and previous (0 + 5 - 1) % 5 =
    // 4. Adding n keeps the remainder from going negative.
    const int next = (selected + 1) % n;
    const int previous = (selected + n - 1) % n;
    for (int i = 0; i < n; ++i) {
        if (facesTM[i]) facesTM[i]->Load(i == selected || i == next || i == previous);
    }
}

void AvatarSelector::UpdateAvatarSelector() {
    HairManager* hair = HairManager::sInst;
    if (!hair || !hair->hairpiece) return;
    engine::Transform* wool = hair->hairpiece->transform();
    auto* centring = GetComponent<ui::UICenterOnChild>();
    if (centring && centring->enabled()) {
        // Once the row has a centred head; before the first centring the wool stays put.
        if (engine::GameObject* centred = centring->centeredObject()) wool->SetParent(centred->transform(), true);
    }
    wool->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Taken from the wool's parent, not from the centring component, so it also holds when
    // centring is switched off or has no head yet.
    activeHead = wool->parent() ? wool->parent()->gameObject() : nullptr;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Empty entries are skipped first, as an absent activeHead would equal them. While the
        // wool is on no head of the row, nothing is loaded or dressed.
        if (faces[i] && activeHead == faces[i].Get()) {
            SetLoadedAvatars(static_cast<int>(i));
            hair->WearStyle(static_cast<int>(i));
        }
    }
}

}  // namespace game
