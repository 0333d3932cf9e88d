#include "battle/BattleServices.h"

#include "bullets/AttackerAndAttackable.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

namespace game {

namespace {

// How each kind of floating text grows and fades.
struct TextStyle {
    BeAttackEffectType kind;
    bool raise;  // starts 15 up from where it is placed
    float startScale;
    float scaleTo;
    float scaleTime;
    bool thenFade;  // after the scale: a fade (else the move up)
    float thenTime;
    bool insertOther;  // the other of fade and move up runs from 0.15 s as well
};

constexpr TextStyle kStyles[] = {
    {BeAttackEffectType::eEnemyBeAttack, true, 0.3f, 0.6f, 0.15f, false, 0.8f, true},
    {BeAttackEffectType::eEnemyCritBeAttack, true, 1.1f, 1.2f, 0.35f, true, 1.5f, false},
    {BeAttackEffectType::eMiss, false, 2.5f, 0.8f, 0.15f, true, 0.8f, true},
    {BeAttackEffectType::eWeak, false, 2.5f, 0.8f, 0.35f, true, 1.5f, false},
};

const TextStyle* StyleOf(BeAttackEffectType kind) {
    for (const TextStyle& s : kStyles)
        if (s.kind == kind) return &s;
    return nullptr;
}

}  // namespace

GameManager* BattleServices::Controller() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

bool BattleServices::IsPvpStage() {
    GameManager* gm = Controller();
    if (!gm || !gm->mRunningData_) return false;
    const StageData* stage = gm->mRunningData_->GetCurrentStageData();
    return stage && stage->mActivityType_ == GameManager::ActivityType::ePvp;
}

int BattleServices::OneKillRoll(AttackerAndAttackable* attacker) {
    GameManager* gm = Controller();
    return gm ? gm->GetOneKillRandomValue(attacker) : engine::Random::Range(0, 100);
}

void BattleServices::DropExtraCoin(const engine::Vector3& position, int count) {
    // The drops are the battle hooks' (the controller forwards every drop there).
    if (GameManager* gm = Controller(); gm && count > 0) gm->BattleHooks().DoDropExtraCoin(position, count);
}

bool BattleServices::PlayerHoldsSkill(StageSkillType type) {
    GameManager* gm = Controller();
    return gm && gm->mRunningData_ && gm->mRunningData_->GetGettedStageSkillByType(type) != nullptr;
}

engine::GameObject* BattleServices::Prototype(const std::string& name) {
    GameManager* gm = Controller();
    return gm ? gm->GetProtoTypeObject(name) : nullptr;
}

engine::GameObject* BattleServices::FromPool(engine::GameObject* prototype) {
    if (!prototype) return nullptr;
    PoolManager* pool = PoolManager::GetInstance();
    return pool ? pool->GetPoolObject(prototype, true) : nullptr;
}

void BattleServices::StoreInPool(engine::GameObject* obj) {
    if (!obj) return;
    if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(obj, true);
}

void BattleServices::ShowBattleText(engine::Transform* at, const std::string& text, BeAttackEffectType kind) {
    GameManager* gm = Controller();
    const TextStyle* style = StyleOf(kind);
    if (!gm || !style || !at) return;
    engine::GameObject* obj = gm->GetBattleEffectTextObjectAndAddToEffectCanvas(at, text, kind, false);
    if (!obj) return;
    engine::Transform* t = obj->transform();
    if (style->raise) {
        engine::Vector3 p = t->localPosition();
        p.y += 15;
        t->SetLocalPosition(p);
    }
    t->SetLocalScale(engine::Vector3(style->startScale, style->startScale, style->startScale));
    engine::Graphic* graphic = obj->GetComponentInChildren<engine::Graphic>();
    const engine::Color colour = graphic ? graphic->color() : engine::Color::white();
    auto fade = [graphic](float time) {
        return graphic ? engine::UiTweens::Fade(graphic, 0, time) : engine::Tweens::Interval(time);
    };
    auto moveUp = [t](float time) {
        return engine::TransformTweens::MoveY(t, 0.05f, time).SetRelative().SetEase(engine::Ease::OutSine);
    };
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::Scale(t, style->scaleTo, style->scaleTime));
    sequence.Append(style->thenFade ? fade(style->thenTime) : moveUp(style->thenTime));
    if (style->insertOther) sequence.Insert(0.15f, style->thenFade ? moveUp(0.8f) : fade(0.8f));
    engine::Ref<engine::GameObject> kept(obj);
    engine::Ref<engine::Graphic> keptGraphic(graphic);
    sequence.OnComplete([kept, keptGraphic, colour] {
        if (engine::Graphic* g = keptGraphic.get()) g->SetColor(colour);
        StoreInPool(kept.get());
    });
}

}  // namespace game
