#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

enum class ActionEaseType : std::int32_t { eDefault = 0, eAnimationCurve = 1 };

// One node of an editor-made action tree. Playing builds new tweens from the
// description every time; the description itself never changes.
class ActionBase {
public:
    ActionBase() = default;
    virtual ~ActionBase() = default;
    ActionBase(const ActionBase&) = default;
    ActionBase& operator=(const ActionBase&) = default;
    ActionBase(ActionBase&&) = default;
    ActionBase& operator=(ActionBase&&) = default;

    bool showParallelProperty_ = true;
    bool showEaseType_ = true;
    bool showDelayTime_ = true;
    std::string splitStr_;
    bool isParallel_ = false;
    float parallelTime_ = 0;
    ActionEaseType actionEaseType_ = ActionEaseType::eDefault;
    engine::Ease easeType_ = engine::Ease::Unset;
    engine::AnimationCurve easeAnimationCurve_;  // no keys: none set
    float delayTime_ = 0;

    // Plays this node alone (a sequence overrides it to play its tree).
    virtual engine::Sequence Run(engine::GameObject* obj, const engine::TweenHandle* LastAppendTween);
    // "<color=#00ff00>Type(menu path)</color>", red when the action cannot act on `go`.
    virtual void GetDebugInfo(std::string& sb, engine::GameObject* go) const;
    // Builds this node's tween into `parentSequence` (none for a played root).
    virtual engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence);
    virtual bool IsApplyToCreate(engine::GameObject* /*obj*/) const { return true; }
    // A copy through the reflected fields; clock flags and the fields a kind declares
    // OnClone::KeepDefault start at their defaults. Kinds never write their own.
    std::unique_ptr<ActionBase> Clone() const { return engine::Polymorphic<ActionBase>::Clone(*this); }
    // The registered kind name, written as "$type".
    std::string TypeName() const { return std::string(engine::Polymorphic<ActionBase>::NameOf(*this)); }
    virtual std::string ActionTypeName() const { return GetActionTypeName(); }

    static std::unique_ptr<ActionBase> Create() { return std::make_unique<ActionBase>(); }
    static std::string GetActionTypeName() { return "GameActionBase"; }
    bool ShowDefaultEaseType() const { return showEaseType_ && actionEaseType_ == ActionEaseType::eDefault; }
    bool ShowAnimationCurveEaseType() const {
        return showEaseType_ && actionEaseType_ == ActionEaseType::eAnimationCurve;
    }

    // The fields every kind shares; kinds call it first from their Reflect (with KeepDefault when
    // their clones start from the base defaults).
    template <class K>
    static void ReflectBase(engine::TypeBuilder<K>& t, engine::OnClone onClone = engine::OnClone::Copy) {
        t.Field("showParallelProperty_", &ActionBase::showParallelProperty_, onClone);
        t.Field("showEaseType_", &ActionBase::showEaseType_, onClone);
        t.Field("showDelayTime_", &ActionBase::showDelayTime_, onClone);
        t.Field("splitStr_", &ActionBase::splitStr_, onClone);
        t.Field("isParallel_", &ActionBase::isParallel_, onClone);
        t.Field("parallelTime_", &ActionBase::parallelTime_, onClone);
        t.Field("actionEaseType_", &ActionBase::actionEaseType_, onClone);
        t.Property(
            "easeType_", [](const K& k) { return EaseName(k.easeType_); },
            [](K& k, const std::string& name) { k.easeType_ = EaseFromName(name); }, onClone);
        t.Field("easeAnimationCurve_", &ActionBase::easeAnimationCurve_, onClone);
        t.Field("delayTime_", &ActionBase::delayTime_, onClone);
    }
    static void Reflect(engine::TypeBuilder<ActionBase>& t) { ReflectBase(t); }

protected:
    // Appends, or inserts at parallelTime_ when isParallel_.
    void Place(engine::Sequence& parent, const engine::TweenHandle& tween) const;
    // A timed call; `byParallel` places it as Place does, else it is appended.
    void PlaceCallback(engine::Sequence& parent, std::function<void()> callback, bool byParallel) const;
    // Ease, delay, direction and clock of the transform kinds; `standardEaseOnly` for the fade.
    engine::Tween Configure(engine::Tween tween, bool relative, bool from, bool ignoreTimeScale,
                            bool standardEaseOnly) const;

private:
    static std::string EaseName(engine::Ease e);
    static engine::Ease EaseFromName(const std::string& name);
};

}  // namespace game
