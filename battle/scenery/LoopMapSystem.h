#pragma once

#include "battle/scenery/LoopMapDataAsset.h"
#include "controller/links/ILoopMapSystem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

#include <memory>
#include <vector>

namespace game {

class LoopMapClip;

// The looping background of a battle, registered with the controller as "LoopMapSystem": a chain of map clips
// (or several parallax chains) moves down the screen every frame, and a clip that has passed the recycle line
// moves above the topmost one and re-rolls its decorations. Its child "LoopMapSlot" scrolls with the map.
class LoopMapSystem : public engine::Behaviour, public ILoopMapSystem {
public:
    using CheckAxis = LoopMapDataAsset::CheckAxis;
    enum class MapShowType { eNone = 0, eNormal = 1, eMulit = 2 };

    // One live layer.
    struct MulitLayer {
        engine::Vector3 mStartWorldPosition_{};
        engine::Vector3 mSpeed_{};
        float mCheckWorldPosition_ = 0;
        CheckAxis mCheckAxis_ = CheckAxis::Y;
        std::vector<engine::Ref<engine::GameObject>> mMapClipObjects_;
    };

    engine::Ref<LoopMapDataAsset> mLoopMapDataAsset_;
    engine::Ref<engine::Transform> mLoopMapSlot_;
    engine::Vector3 mStartWorldPosition_{};
    engine::Vector3 mSpeed_{};
    float mSpeedChangeRate_ = 1;
    float mCheckWorldPosition_ = 0;
    CheckAxis mCheckAxis_ = CheckAxis::Y;
    std::vector<engine::Ref<engine::GameObject>> mMapClipObjects_;
    // Null until the first layered rebuild.
    std::unique_ptr<std::vector<MulitLayer>> mMulitLayerSet_;

    void Refresh(engine::Transform* startTrans) override;
    void AllClear() override;
    // Splices a clip above the highest one of the chain, stops the scrolling and glides the map for `t`
    // seconds so the new clip arrives at `pos`.
    void InsertMapClip(engine::GameObject* go, const engine::Vector3& pos, float t, engine::Ease e);
    // Lays a chain out again from the start position; null: the system's own chain.
    void ResetAllClipPos(std::vector<engine::Ref<engine::GameObject>>* list);
    void OnLoopMapDataAssetChanged() { Refresh(nullptr); }

    // ---- ILoopMapSystem ----
    bool SetLoopMapDataAsset(engine::Object* asset) override;
    void ClearLoopMapDataAsset() override { mLoopMapDataAsset_ = nullptr; }
    bool HasLoopMapDataAsset() const override { return static_cast<bool>(mLoopMapDataAsset_); }
    engine::Vector3 Speed() const override { return mSpeed_; }
    void SetSpeed(const engine::Vector3& speed) override { mSpeed_ = speed; }
    float SpeedChangeRate() const override { return mSpeedChangeRate_; }
    void SetSpeedChangeRate(float rate) override { mSpeedChangeRate_ = rate; }
    engine::Transform* LoopMapSlot() const override { return mLoopMapSlot_.get(); }

    // Places `clip` after `previous` by the chain rule: its start point on the other's end point.
    static void PlaceAfter(engine::GameObject& clip, const engine::GameObject& previous);
    // Places the first clip of a chain at `start`.
    static void PlaceFirst(engine::GameObject& clip, const engine::Vector3& start);

    static void Reflect(engine::TypeBuilder<LoopMapSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void DestroyChain(std::vector<engine::Ref<engine::GameObject>>& chain);
    void BuildChain(const std::vector<engine::Ref<engine::GameObject>>& templates, const engine::Vector3& start,
                    std::vector<engine::Ref<engine::GameObject>>& out);
    // Moves a chain by `step`, then recycles its last passed clip; true when every clip passed.
    bool Scroll(std::vector<engine::Ref<engine::GameObject>>& chain, const engine::Vector3& step, float line);
};

}  // namespace game
