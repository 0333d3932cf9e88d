#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

// Hit-tests the graphics of its canvas (those whose nearest raycaster it is). A disabled raycaster shields
// its canvas from every pointer.
class GraphicRaycaster : public Behaviour {
public:
    bool ignoreReversedGraphics = true;

    // Appends the hits at a screen point, in no particular order; each carries its draw-order key.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
    Canvas* canvas() const;

    static void Reflect(TypeBuilder<GraphicRaycaster>& t);

protected:
    void Awake() override;
};

}  // namespace engine
