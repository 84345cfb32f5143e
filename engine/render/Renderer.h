// The base of every component that draws: a material and a sorting order. Cameras draw the
// enabled renderers of active objects in order of the material's render queue, then the
// sorting order, then depth (farther first).
// sharedMaterial is the material as the scene names it, shared with every renderer that
// names it too; material() gives this renderer a copy of its own on first access (changes
// to it touch no one else). Without a material a renderer draws with Material::Default().
#pragma once

#include <cstddef>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteBatch;
class GpuTexture;

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;  // scene field "material"
    int sortingOrder = 0;                      // within a render queue, lower draws first

    // This renderer's own material, copied from the shared one on first access.
    Material& material();
    // What the renderer draws with now.
    const Material& drawingMaterial() const { return sharedMaterial ? *sharedMaterial : Material::Default(); }

    // Adds this renderer's quads to a camera's batch.
    virtual void Draw(SpriteBatch& batch) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The object's x-y plane in the world: a point (x, y) of it lies at origin + x * xAxis +
    // y * yAxis (the axes carry the object's scale).
    struct WorldPlane {
        Vector3 origin, xAxis, yAxis;
        Vector3 At(float x, float y) const { return origin + xAxis * x + yAxis * y; }
    };

    // Starts this renderer's item in the batch with its sort key.
    void BeginItem(SpriteBatch& batch, GpuTexture* texture) const;
    WorldPlane Plane() const;
    // The world corners of `local` (a rectangle in the object's x-y plane) under the object's
    // transform: bottom left, bottom right, top right, top left.
    void WorldCorners(Rect local, Vector3 (&corners)[4]) const;

private:
    friend class RenderSystem;
    std::shared_ptr<Material> ownMaterial_;
    std::size_t drawSlot_ = 0;  // its place in the render system's list, while it is there
};

}  // namespace engine
