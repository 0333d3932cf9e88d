#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of everything drawn in the scene, recorded only: sorting, materials, a property block, world bounds
// and visibility. The render step checks an enabled renderer's bounds against every enabled camera when its
// transform, bounds or layer or the cameras changed, and sends OnBecameVisible / OnBecameInvisible to the
// behaviours of its object when that changes (a renderer that is disabled or deactivated while visible turns
// invisible at the next render step).
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    // Sorting layers by name or id (SortingLayer); an unknown name draws in "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode m) { shadowCastingMode_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool v) { receiveShadows_ = v; }

    // The materials as assigned, shared with whoever else uses them.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& m);
    std::vector<Ref<Material>> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Ref<Material>>& list);
    // This renderer's own copy of the first material, made from the shared one on first access (null
    // without one); from then on it is also the shared material. Copies made here die with the renderer.
    Ref<Material> material();
    // Assigns a material this renderer treats as its own: it is not copied on access.
    void SetMaterial(const Ref<Material>& m);
    std::vector<Ref<Material>> materials();
    void SetMaterials(const std::vector<Ref<Material>>& list);

    // A copy of the block is kept; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Fills `out` with the overrides (clearing it first).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space bounds of what is drawn (zero size at the position when nothing is).
    Bounds bounds() const;
    bool isVisible() const { return visible_; }

    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    // World-space bounds of what this renderer draws; false when it draws nothing (never visible).
    virtual bool ComputeWorldBounds(Bounds& out) const;
    // Subclasses call this when what they draw changed without their transform moving.
    void MarkBoundsDirty();
    // For bounds that follow something else (a mesh): a value that changes whenever it does. Only renderers
    // that say so in their constructor (SetFollowsExternalBounds) are asked, every render step: what they follow
    // does not tell them when it changes.
    virtual std::uint64_t ExternalBoundsVersion() const { return 0; }
    void SetFollowsExternalBounds() { followsExternal_ = true; }
    // Once per render step while enabled, before visibility is checked (trails add their points here). Only
    // renderers that say so in their constructor (SetHasRenderStep) are called.
    virtual void OnRenderStep() {}
    void SetHasRenderStep() { hasRenderStep_ = true; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class RenderStep;
    struct Slot {
        Ref<Material> material;
        bool own = false;   // this renderer's already: not copied on access
        bool made = false;  // copied here, destroyed with the renderer
    };
    Ref<Material> OwnMaterial(Slot& slot);
    void ReleaseMade(Slot& slot);

    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    std::vector<Slot> slots_;
    MaterialPropertyBlock block_;

    // Render-step state.
    bool hasRenderStep_ = false;
    bool followsExternal_ = false;
    bool visible_ = false;
    int listIndex_ = -1;
    int dirtyIndex_ = -1;   // in the list of renderers to look at in the next step
    int followIndex_ = -1;  // in the list looked at every step (external bounds, a transform bound to a source)
    // The listed renderers of one transform, which tells the render step when it moves.
    Transform* watched_ = nullptr;
    Renderer* nextWatcher_ = nullptr;
    std::uint64_t boundsVersion_ = 1;
    std::uint64_t seenTransformVersion_ = 0;
    std::uint64_t seenBoundsVersion_ = 0;
    std::uint64_t seenExternalVersion_ = 0;
    std::uint64_t seenViewEpoch_ = 0;
    int seenLayer_ = -1;
};

}  // namespace engine
