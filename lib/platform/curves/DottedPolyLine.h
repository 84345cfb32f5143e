// A dotted line along a poly-line: copies of a dot template laid out evenly by length under a
// holder object, the spacing carried on round corners. The caller fills `points` (the
// holder's local space) and calls Redraw; dots are kept and reused from one redraw to the
// next, and the ones no longer needed are destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace lib {

class DottedPolyLine {
public:
    DottedPolyLine(engine::GameObject* holder, std::string dotResourcePath);

    // Dots at the path distances 0, step, 2 step, ... short of the total length; step > 0.
    void Redraw(float step);
    // Destroys every dot and empties both lists.
    void Clear();
    // Clear, then lets go of the lists' memory; the line is not used afterwards.
    void Destroy();

    std::vector<engine::Vector3> points;
    std::vector<engine::Ref<engine::GameObject>> dots;

private:
    // Dot k, made from the template when there is none yet (or it was destroyed elsewhere).
    engine::GameObject* DotAt(std::size_t k);
    void DestroyDotsFrom(std::size_t first);

    engine::Ref<engine::GameObject> holder_;
    std::string dotResourcePath_;
};

}  // namespace lib
