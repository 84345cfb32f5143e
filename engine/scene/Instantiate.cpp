/*
 * Copies an object tree in two passes. The first creates the objects and components, copies their
 * fields and records each source with its copy in `remap`; the second uses that map to redirect
 * references between them. Instantiate suspends the life cycle meanwhile, so no component wakes
 * with half-filled fields, and activates the finished tree at the end.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/EngineParts.h"
#include "engine/core/Console.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

GameObject* CopyObject(const GameObject& source, ObjectStore& store, ObjectRemap& remap) {
    GameObject* copy = store.NewObject(source.name());
    copy->SetActive(source.activeSelf());
    copy->SetLayer(source.layer());
    copy->SetTag(source.tag());
    Transform* t = copy->transform();
    t->SetLocalPosition(source.transform()->localPosition());
    t->SetLocalRotation(source.transform()->localRotation());
    t->SetLocalScale(source.transform()->localScale());
    // The transform is recorded here because the loop below skips it: the new object already came
    // with its own.
    remap[&source] = copy;
    remap[source.transform()] = t;
    for (const auto& c : source.components()) {
        if (c.get() == source.transform()) continue;
        const TypeInfo* type = c->Type();
        if (!type || !type->create) {
            Console::LogError("Instantiate: component " + c->Description() + " has no description and is not copied");
            continue;
        }
        Component* made = copy->AddComponent(*type);
        for (const FieldInfo* f : type->AllFields()) f->copy(*c, *made);
        made->SetEnabled(c->enabled());
        remap[c.get()] = made;
    }
    for (Transform* child : source.transform()->children()) {
        GameObject* childCopy = CopyObject(*child->gameObject(), store, remap);
        // Passing false keeps the local placement just copied from the source child.
        childCopy->transform()->SetParent(t, false);
    }
    return copy;
}

}  // namespace

namespace detail {
GameObject* CloneTree(const GameObject& original, ObjectStore& store, bool appendCloneSuffix, ObjectRemap& remap) {
    GameObject* root = CopyObject(original, store, remap);
    if (appendCloneSuffix) root->SetName(original.name() + "(Clone)");
    // Needs the complete map, since a component on the root may refer to a child that is copied
    // after it. Entries the caller had already put in are visited too.
    for (const auto& [source, copy] : remap) {
        auto* component = dynamic_cast<Component*>(copy);
        const TypeInfo* type = component ? component->Type() : nullptr;
        if (!type) continue;
        for (const FieldInfo* f : type->AllFields()) f->remap(*component, remap);
    }
    return root;
}
}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays, ObjectRemap& remap) {
    World& world = *EngineParts::Current().world;
    world.SuspendLifecycle();
    GameObject* copy = detail::CloneTree(original, world, true, remap);
    if (parent) {
        // The copy still has the original's local values but no parent, so it first takes the
        // original's world placement. Unrotated and unscaled, an original at local x 1 under a
        // parent at 5 stands at 6; under a new parent at 2, the copy gets local x 4. With
        // worldPositionStays false it keeps local x 1 and stands at 3.
        if (worldPositionStays) {
            copy->transform()->SetPosition(original.transform()->position());
            copy->transform()->SetRotation(original.transform()->rotation());
        }
        copy->transform()->SetParent(parent, worldPositionStays);
    }
    world.ResumeLifecycle();
    // The life cycle can still be suspended by an outer caller, who then has to activate the copy.
    if (!world.lifecycleSuspended()) world.ActivateTree(*copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    ObjectRemap remap;
    return Instantiate(original, parent, worldPositionStays, remap);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent, false);
    // Set last and in world space, so the result does not depend on where the parent stands.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    return copy;
}

}  // namespace engine
