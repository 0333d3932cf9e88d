/*
 * Plays a single action node and gives the leaf kinds their shared tween helpers. Run wraps the
 * node in a new sequence and calls the virtual GetAndLinkTween, where an override can pass its raw
 * tween through Configure and then Place, or hand a function to PlaceCallback. The base node
 * itself builds nothing.
 */
#include "ui/actions/ActionBase.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/Tweens.h"

namespace game {

engine::Sequence ActionBase::Run(engine::GameObject* obj, const engine::TweenHandle* /*LastAppendTween*/) {
    if (!obj) return {};
    // A leaf needs a sequence to place itself in.
    engine::Sequence holder = engine::Tweens::Sequence();
    // The returned handle can be dropped because an override places its own tween in holder.
    GetAndLinkTween(obj, &holder);
    holder.SetLink(obj).SetAutoKill(true);
    return holder;
}

void ActionBase::GetDebugInfo(std::string& sb, engine::GameObject* go) const {
    sb += engine::StringFormat::Format("<color=#{0}>{1}({2})</color>", IsApplyToCreate(go) ? "00ff00" : "ff0000",
                                       TypeName(), ActionTypeName());
    sb += '\n';
}

engine::TweenHandle ActionBase::GetAndLinkTween(engine::GameObject* /*obj*/, engine::Sequence* /*parent*/) {
    return {};
}

void ActionBase::Place(engine::Sequence& parent, const engine::TweenHandle& tween) const {
    if (isParallel_)
        parent.Insert(parallelTime_, tween);
    else
        parent.Append(tween);
}

void ActionBase::PlaceCallback(engine::Sequence& parent, std::function<void()> callback, bool byParallel) const {
    // With parallelTime_ 0.5 the callback goes in at 0.5 only if both flags are set; a caller
    // passing false gets it appended even when isParallel_ is true.
    if (byParallel && isParallel_)
        parent.InsertCallback(parallelTime_, std::move(callback));
    else
        parent.AppendCallback(std::move(callback));
}

engine::Tween ActionBase::Configure(engine::Tween tween, bool relative, bool from, bool ignoreTimeScale,
                                    bool standardEaseOnly) const {
    if (!standardEaseOnly && actionEaseType_ == ActionEaseType::eAnimationCurve) {
        // A curve without keys leaves the tween's ease untouched; easeType_ is not a fallback
        // here.
        if (easeAnimationCurve_.length() > 0) tween.SetEase(easeAnimationCurve_);
    } else {
        tween.SetEase(easeType_);
    }
    tween.SetDelay(delayTime_);
    if (from)
        tween.From(relative);
    else
        tween.SetRelative(relative);
    return tween.SetUpdate(ignoreTimeScale);
}

std::string ActionBase::EaseName(engine::Ease e) {
    return std::string(engine::Easing::Name(e));
}

engine::Ease ActionBase::EaseFromName(const std::string& name) {
    // An unknown name logs a warning and yields Unset, so reading the record carries on.
    if (auto e = engine::Easing::FromName(name)) return *e;
    engine::Log::Warning("ActionBase: unknown ease \"" + name + "\", the library default is used");
    return engine::Ease::Unset;
}

ENGINE_REGISTER_RECORD(ActionBase, ActionBase)
ENGINE_REGISTER_ENUM_NAMES(ActionEaseType, {{"eDefault", ActionEaseType::eDefault},
                                            {"eAnimationCurve", ActionEaseType::eAnimationCurve}});

}  // namespace game
