/*
 * Shows a battle text on a pooled object and animates it by a row of the style table. Show takes
 * the object, finds or adds the component on it, sets the start position and scale, and notes the
 * colour; Play then builds or replays the sequence for that row. When the sequence completes,
 * Finish restores the colour and stores the object in the pool, where it waits with its sequences
 * for the next show.
 */
#include "battle/BattleFloatingText.h"

#include "battle/BattleServices.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

#include <typeinfo>

namespace game {

// How each kind of floating text grows and fades.
struct FloatingTextStyle {
    BeAttackEffectType kind;
    bool raise;  // starts 15 up from where it is placed
    float startScale;
    float scaleTo;
    float scaleTime;
    bool thenFade;  // after the scale: a fade (else the move up)
    float thenTime;
    bool insertOther;  // the other of fade and move up runs from 0.15 s as well
};

// A row's place here is also its index in mSequences_, so a further row needs a larger array
// there. For example, eMiss shrinks from 2.5 to 0.8 in 0.15 s, then fades for 0.8 s while the
// inserted move up runs beside it, 0.95 s in all.
constexpr FloatingTextStyle kStyles[] = {
    {BeAttackEffectType::eEnemyBeAttack, true, 0.3f, 0.6f, 0.15f, false, 0.8f, true},
    {BeAttackEffectType::eEnemyCritBeAttack, true, 1.1f, 1.2f, 0.35f, true, 1.5f, false},
    {BeAttackEffectType::eMiss, false, 2.5f, 0.8f, 0.15f, true, 0.8f, true},
    {BeAttackEffectType::eWeak, false, 2.5f, 0.8f, 0.35f, true, 1.5f, false},
};

namespace {

const FloatingTextStyle* StyleOf(BeAttackEffectType kind) {
    for (const FloatingTextStyle& s : kStyles)
        if (s.kind == kind) return &s;
    return nullptr;
}

}  // namespace

void BattleFloatingText::Reflect(engine::TypeBuilder<BattleFloatingText>&) {}

void BattleFloatingText::Show(engine::Transform* at, const std::string& text, BeAttackEffectType kind) {
    GameManager* gm = LiveGameManager();
    const FloatingTextStyle* style = StyleOf(kind);
    // Checked before a text object is asked for, so an unknown kind takes nothing from the pool.
    if (!gm || !style || !at) return;
    engine::GameObject* obj = gm->GetBattleEffectTextObjectAndAddToEffectCanvas(at, text, kind, false);
    if (!obj) return;
    BattleFloatingText* self = On(obj);
    if (!self) self = obj->AddComponent<BattleFloatingText>();
    engine::Transform* t = obj->transform();
    if (style->raise) {
        engine::Vector3 p = t->localPosition();
        p.y += 15;
        t->SetLocalPosition(p);
    }
    t->SetLocalScale(engine::Vector3(style->startScale, style->startScale, style->startScale));
    engine::Graphic* graphic = self->FindGraphic();
    // Read before Play, because the fade ends at alpha 0 and Finish needs the colour from before
    // it.
    self->mColour_ = graphic ? graphic->color() : engine::Color::white();
    self->Play(static_cast<int>(style - kStyles), graphic);
}

BattleFloatingText* BattleFloatingText::On(engine::GameObject* obj) {
    for (int i = 0, n = obj->componentCount(); i < n; ++i) {
        engine::Component* c = obj->GetComponentAtIndex(i);
        if (typeid(*c) == typeid(BattleFloatingText)) return static_cast<BattleFloatingText*>(c);
    }
    return nullptr;
}

engine::Graphic* BattleFloatingText::FindGraphic() {
    engine::Graphic* kept = mGraphic_.get();
    if (kept && kept->gameObject() == gameObject()) return kept;
    return gameObject()->GetComponentInChildren<engine::Graphic>();
}

void BattleFloatingText::Play(int kindIndex, engine::Graphic* graphic) {
    // A kept sequence of this kind on this graphic is replayed; it reads its start values anew.
    engine::Sequence& sequence = mSequences_[kindIndex];
    // The fades hold the graphic's raw pointer, so a change of graphic makes the sequences of all
    // kinds stale, not just this one. Two nulls count as the same graphic, and the sequence is
    // replayed.
    if (mGraphic_.get() != graphic) {
        KillSequences();
        mGraphic_ = graphic;
    } else if (sequence) {
        sequence.Replay();
        return;
    }
    const FloatingTextStyle& style = kStyles[kindIndex];
    engine::Transform* t = transform();
    auto fade = [graphic](float time) {
        // Without a graphic an interval of the same length stands in, so Finish still comes at the
        // same moment.
        return graphic ? engine::UiTweens::Fade(graphic, 0, time) : engine::Tweens::Interval(time);
    };
    auto moveUp = [t](float time) {
        return engine::TransformTweens::MoveY(t, 0.05f, time).SetRelative().SetEase(engine::Ease::OutSine);
    };
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::Scale(t, style.scaleTo, style.scaleTime));
    sequence.Append(style.thenFade ? fade(style.thenTime) : moveUp(style.thenTime));
    if (style.insertOther) sequence.Insert(0.15f, style.thenFade ? moveUp(0.8f) : fade(0.8f));
    engine::Ref<BattleFloatingText> kept(this);
    // With auto-kill off the finished sequence stays alive for Replay. The Ref keeps the callback
    // from reaching a destroyed component.
    sequence.SetAutoKill(false).OnComplete([kept] {
        if (BattleFloatingText* shown = kept.get()) shown->Finish();
    });
}

void BattleFloatingText::KillSequences() {
    for (engine::Sequence& s : mSequences_) s.Kill();
}

// Kept sequences do not end themselves, so they are killed here before their transform is gone.
void BattleFloatingText::OnDestroy() {
    KillSequences();
}

void BattleFloatingText::Finish() {
    // The colour goes back before the object does, so the next user of the pool does not get a
    // faded text.
    if (engine::Graphic* g = mGraphic_.get()) g->SetColor(mColour_);
    BattleServices::StoreInPool(gameObject());
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::BattleFloatingText)
