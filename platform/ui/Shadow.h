#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/VertexHelper.h"

namespace engine {

// Base of mesh effects: rewrites its graphic's mesh when it is rebuilt, while enabled.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }
    void Dirty();
};

// Draws a copy of the mesh offset by the effect distance in the effect colour, under the original.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c) { effectColor_ = c, Dirty(); }
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) { effectDistance_ = d, Dirty(); }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v, Dirty(); }

    void ModifyMesh(VertexHelper& vh) override;
    // Appends copies of verts [start, end) and moves the originals by (x, y) in the effect colour.
    void ApplyShadow(std::vector<UIVertex>& verts, int start, int end, float x, float y) const;

    static void Reflect(TypeBuilder<Shadow>& t);

protected:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
