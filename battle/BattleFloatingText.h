#pragma once

#include "controller/GameManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <string>

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace game {

struct FloatingTextStyle;

// The floating battle texts (damage, crit damage, miss, one-hit kill): a pooled text object from the controller
// grows and fades as its kind does, then gets its colour back and returns to the pool. The component rides on
// every text object the texts have used: it keeps the object's sequence (replayed when the object shows the
// same kind again, so a warm battle builds none) and the colour the end of it puts back.
class BattleFloatingText final : public engine::Behaviour {
public:
    BattleFloatingText() { SkipFrameCalls(); }

    // A text of `kind` at `at`; nothing without a controller, a known kind, or a text object coming back.
    static void Show(engine::Transform* at, const std::string& text, BeAttackEffectType kind);

    static void Reflect(engine::TypeBuilder<BattleFloatingText>& t);

protected:
    void OnDestroy() override;

private:
    // The component on a text object, found by its exact type: no cast walks the hierarchies of the others.
    static BattleFloatingText* On(engine::GameObject* obj);
    // The object's first graphic in its children, as GetComponentInChildren finds it: the one found last time
    // while it lives on the object itself (components are only ever appended, so nothing can come before it).
    engine::Graphic* FindGraphic();
    void Play(int kindIndex, engine::Graphic* graphic);
    void KillSequences();
    void Finish();

    // What the last show found and built; not reflected (a copy of the object builds its own when shown).
    engine::Ref<engine::Graphic> mGraphic_;
    engine::Color mColour_ = engine::Color::white();
    // One kept sequence a kind (the four kinds of the style table), built on `mGraphic_`.
    engine::Sequence mSequences_[4];
};

}  // namespace game
