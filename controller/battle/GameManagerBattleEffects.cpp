// Battle texts and effects: the floating texts on the battle canvas, the particles at the fighter, the level-up
// badge, the healing number and the laser-hit spark. Everything comes from the pools and goes back at its end.
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/SceneTextControl.h"

#include <array>
#include <exception>
#include <string>

namespace game {

namespace {

using Kind = BeAttackEffectType;

// The template of each kind of floating text, by kind value; -1: no text.
constexpr std::array<int, 7> kTextPrototypes{-1, 74, 75, 86, 76, 91, 77};
constexpr int kLaserHitPrototype = 88;
// Particles sit just in front of the plane.
constexpr float kParticleDepth = -0.15f;
constexpr float kRecoverFadeOutAt = 0.4f;

// Gives null when the prototype or the pool is missing, so each caller tests the result before
// using it.
engine::GameObject* FromPool(engine::GameObject* prototype) {
    PoolManager* pool = PoolManager::GetInstance();
    return prototype && pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
}

// A null object is ignored, which lets the completion callbacks pass on whatever their reference
// still holds.
void ToPool(engine::GameObject* go) {
    if (PoolManager* pool = PoolManager::GetInstance(); pool && go) pool->StoreObject(go, true);
}

// A pooled particle on the plane at its usual depth.
void ParticleOnPlane(GameManager& gm, const char* name, float scale) {
    engine::GameObject* plane = GameObjectOf(gm.mPlayer_.get());
    if (!plane) return;
    engine::GameObject* fx = FromPool(gm.GetProtoTypeObject(name));
    if (!fx) return;
    // Parent, local position, rotation and scale are all set, so the result does not depend on the
    // transform the pooled object arrives with.
    fx->transform()->SetParent(plane->transform(), false);
    fx->transform()->SetLocalPositionAndRotation(engine::Vector3(0, 0, kParticleDepth), engine::Quaternion::identity());
    fx->transform()->SetLocalScale(engine::Vector3::one() * scale);
}

engine::Tween FadeSprite(engine::SpriteRenderer* sprite, float to, float duration) {
    // Both lambdas test the reference on every call: a null one reads as alpha 0 and writes
    // nothing. The setter fetches the colour again and changes only alpha, so a tint set during
    // the fade is kept.
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    return engine::Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                              [ref](float a) {
                                  if (!ref) return;
                                  engine::Color c = ref->color();
                                  c.a = a;
                                  ref->SetColor(c);
                              },
                              to, duration)
        .SetTarget(sprite);
}

}  // namespace

engine::RectTransform* GameManager::BattleCanvas() {
    if (!mAllBeAttackEffectShowRectTransform_) {
        // Named once: the name is too long for a string's own buffer, and every text asks while it is missing.
        static const std::string kCanvasName = "BattleShowCanvas";
        // A failed lookup caches nothing, so a canvas registered later is found by a later call.
        if (engine::GameObject* canvas = GetRegisterGameObject(kCanvasName))
            mAllBeAttackEffectShowRectTransform_ = engine::RectTransform::Of(canvas->transform());
    }
    return mAllBeAttackEffectShowRectTransform_.get();
}

engine::Vector2 GameManager::WorldToCanvasPoint(const engine::Vector3& world) {
    engine::RectTransform* canvas = BattleCanvas();
    const engine::Canvas* owner = canvas ? canvas->GetComponentInParent<engine::Canvas>() : nullptr;
    // An overlay canvas is not drawn through a camera, so the conversion below gets null for it;
    // the other render modes use the canvas's own camera.
    const engine::Camera* uiCamera =
        owner && owner->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? owner->worldCamera() : nullptr;
    // Two cameras take part: the main camera maps the world point to the screen, and the UI camera
    // maps the screen point into the canvas rectangle.
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), world);
    engine::Vector2 local;
    if (!canvas || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, screen, uiCamera, local))
        return {};
    return local;
}

engine::GameObject* GameManager::GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform* objTrans,
                                                                               const std::string& text,
                                                                               BeAttackEffectType baet, bool) {
    // A negative kind turns into a huge unsigned value, so the single upper bound below covers
    // both ends.
    const auto kind = static_cast<std::size_t>(baet);
    engine::RectTransform* canvas = BattleCanvas();
    // Everything is checked before the pool is asked, so no object is taken out and then
    // abandoned. Kind 0 has -1 in the table and gives no text; kind 3 gives prototype 86.
    if (!objTrans || !canvas || kind >= kTextPrototypes.size() || kTextPrototypes[kind] < 0) return nullptr;
    engine::GameObject* obj = FromPool(GetProtoTypeObject(kTextPrototypes[kind]));
    if (!obj) return nullptr;
    obj->transform()->SetParent(canvas, false);
    const engine::Vector2 at = WorldToCanvasPoint(objTrans->position());
    // The two offsets scatter the texts so that several hits do not cover each other: x moves by
    // -15 to 15 and y by 45 to 75. A point at (100, 200) with offsets 20 and 5 lands at (105,
    // 250).
    const float r1 = engine::Random::Range(0.0f, 30.0f);
    const float r2 = engine::Random::Range(0.0f, 30.0f);
    if (engine::RectTransform* rect = engine::RectTransform::Of(obj->transform()))
        rect->SetAnchoredPosition3D(engine::Vector3(at.x + r1 - 15, at.y + 60 + r2 - 15, 0));
    // The text is returned at scale zero, so it stays unseen until the caller scales it up.
    // Nothing here animates it or puts it back in the pool.
    obj->transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* control = obj->GetComponent<SceneTextControl>()) {
        // White replaces a colour left from an earlier use. An empty `text` keeps whatever the
        // label already shows.
        if (engine::Text* label = control->GetText()) label->SetColor(engine::Color::white());
        if (!text.empty()) control->SetText(text);
    } else if (auto* label = obj->GetComponent<engine::Text>(); label && !text.empty()) {
        label->SetText(text);
    }
    return obj;
}

void GameManager::ShowGetExpEffect() {
    ParticleOnPlane(*this, "GetExpParticle", 1);
}

void GameManager::ShowGetGoldEffect(float scale) {
    ParticleOnPlane(*this, "GetGoldParticle", scale);
}

void GameManager::ShowLevelUpParticle() {
    ParticleOnPlane(*this, "LvUpParticle", 2);
}

void GameManager::ShowLevelUpPlayerEffect() {
    // A sound that cannot be read must not end the level-up routine that shows this (the fight would stay frozen).
    try {
        PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_LevelUp_String));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ShowLevelUpPlayerEffect: no level-up sound: ") + e.what());
    }
    ShowLevelUpParticle();
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    engine::GameObject* image = plane ? FromPool(GetProtoTypeObject("LvUpImage")) : nullptr;
    if (!image) return;
    engine::Transform* t = image->transform();
    // The badge takes the plane's position once and is not made its child here, so it rises from
    // that spot while the plane flies on.
    t->SetPosition(plane->transform()->position());
    t->SetLocalScale(engine::Vector3::one() * 0.05f);
    auto* sprite = image->GetComponentInChildren<engine::SpriteRenderer>(true);
    // Alpha starts at 0 because the first fade runs from the current alpha up to 1.
    if (sprite) {
        engine::Color c = sprite->color();
        c.a = 0;
        sprite->SetColor(c);
    }
    auto sequence = engine::Tweens::Sequence();
    sequence.Insert(0, engine::TransformTweens::MoveY(t, 0.42f, 0.6f).SetRelative().SetEase(engine::Ease::OutSine));
    sequence.Insert(0, engine::TransformTweens::Scale(t, 0.3f, 0.3f).SetEase(engine::Ease::OutSine));
    if (sprite) {
        // The badge fades in until 0.3 s, stays full until 0.4 s and is gone at 0.7 s. The rise
        // ends at 0.6 s, so the fade-out finishes last and sets the moment of the return to the
        // pool.
        sequence.Insert(0, FadeSprite(sprite, 1, 0.3f));
        sequence.Insert(0.4f, FadeSprite(sprite, 0, 0.3f));
    }
    // The callback holds a reference rather than the raw pointer, since the object may be gone
    // before the sequence ends.
    engine::Ref<engine::GameObject> ref(image);
    sequence.OnComplete([ref] { ToPool(ref.get()); });
}

void GameManager::ShowHpRecoverEffect(engine::Transform* trans, int hp, float factor) {
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    // The plane's own healing rides on the plane; anything else gets the particle where it stands.
    const bool onPlane = !trans || (plane && trans == plane->transform());
    // A null `trans` stands for the player's plane. After this branch `trans` is set either way,
    // and the number below relies on that.
    if (onPlane) {
        if (!plane) return;
        trans = plane->transform();
        ParticleOnPlane(*this, "HpRecoverParticle", 1);
    } else if (engine::GameObject* fx = FromPool(GetProtoTypeObject("HpRecoverParticle"))) {
        // Detached first, then placed by world position, so the particle stays put when the healed
        // object moves.
        fx->transform()->SetParent(nullptr, true);
        fx->transform()->SetPosition(trans->position() + engine::Vector3(0, 0, kParticleDepth));
    }
    engine::RectTransform* canvas = BattleCanvas();
    // Healing below 1 shows the particle without a number.
    if (hp < 1 || !canvas) return;
    engine::GameObject* num = FromPool(GetProtoTypeObject("HpRecoverNum"));
    if (!num) return;
    num->transform()->SetParent(canvas, false);
    const engine::Vector2 at = WorldToCanvasPoint(trans->position());
    if (engine::RectTransform* rect = engine::RectTransform::Of(num->transform()))
        rect->SetAnchoredPosition3D(engine::Vector3(at.x, at.y, 0));
    num->transform()->SetLocalScale(engine::Vector3::one() * 0.5f);
    // Stays null when the prototype has neither kind of label; the number then moves and scales
    // without fading.
    engine::Graphic* graphic = nullptr;
    if (auto* control = num->GetComponent<SceneTextControl>()) {
        control->SetText(hp);
        graphic = control->GetText();
    } else if (auto* label = num->GetComponentInChildren<engine::Text>()) {
        label->SetText(std::to_string(hp));
        graphic = label;
    }
    if (graphic) {
        engine::Color c = graphic->color();
        c.a = 0;
        graphic->SetColor(c);
    }
    engine::Transform* t = num->transform();
    auto sequence = engine::Tweens::Sequence();
    // With factor 1 the rise takes 0.6 s, the growth 0.3 s and the fade-in 0.2 s, and the fade-out
    // runs from 0.4 s to 0.7 s. With factor 2 the fade-in ends just as the fade-out starts, so 2
    // is the largest factor at which the two do not overlap.
    sequence.Insert(
        0, engine::TransformTweens::MoveY(t, 0.05f, factor * 0.6f).SetRelative().SetEase(engine::Ease::OutSine));
    sequence.Insert(0, engine::TransformTweens::Scale(t, 1, factor * 0.3f).SetEase(engine::Ease::OutSine));
    if (graphic) {
        sequence.Insert(0, engine::UiTweens::Fade(graphic, 1, factor * 0.2f));
        // The fade-out starts at 0.4 s whatever the factor.
        sequence.Insert(kRecoverFadeOutAt, engine::UiTweens::Fade(graphic, 0, factor * 0.3f));
    }
    engine::Ref<engine::GameObject> ref(num);
    sequence.OnComplete([ref] { ToPool(ref.get()); });
}

engine::GameObject* GameManager::CreateSkeloBoxFromPool() {
    engine::GameObject* box = FromPool(GetProtoTypeObject("SkeloBox"));
    if (!box) return nullptr;
    // Only scale and local position are reset; parent and rotation stay as the pool hands them
    // over, for the caller to set.
    box->transform()->SetLocalScale(engine::Vector3::one());
    box->transform()->SetLocalPosition(engine::Vector3::zero());
    return box;
}

void GameManager::CreateGeneralLaserHitEffect(engine::Transform* transform) {
    // A null transform is caught before the pool is asked, so no spark is taken without a place to
    // show it.
    engine::GameObject* fx = transform ? FromPool(GetProtoTypeObject(kLaserHitPrototype)) : nullptr;
    if (!fx) return;
    // Without a parent the spark stays at the point of the hit and does not follow the target.
    fx->transform()->SetParent(nullptr, true);
    fx->transform()->SetPosition(transform->position());
}

}  // namespace game
