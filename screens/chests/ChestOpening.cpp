/*
 * Shared helpers for staging and paying for a chest opening. A buy-again first checks the funds,
 * then whether the box can be drawn, and only then consumes anything, so a refusal costs nothing;
 * Refund is the way back when a draw fails after payment. The other helpers pick keys, skins,
 * sounds and glows by kind or quality, borrow and return pooled effects, and animate skeletons and
 * the prize wheel. Those that need the live model or manager look it up on each call and cope with
 * its absence.
 */
#include "screens/chests/ChestOpening.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/records/BoxDraws.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game::chests {

// Both legend kinds share one key and one skin through this test; any other kind counts as a plain
// chest in KeyOf and SkinOf.
bool IsLegend(TreasureType type) {
    return type == TreasureType::eTreasureLegend || type == TreasureType::eTreasureSuperLegend;
}

ItemType KeyOf(TreasureType type) {
    return IsLegend(type) ? ItemType::eKeyEpic : ItemType::eKeyGood;
}

const char* SkinOf(TreasureType type) {
    return IsLegend(type) ? "zise" : "pt";
}

int RevealSound(QualityType quality) {
    switch (quality) {
        case QualityType::eWhite:
            return 29;
        case QualityType::eGreen:
            return 30;
        case QualityType::eBlue:
            return 31;
        // Purple, yellow, orange and any unlisted quality share this sound.
        default:
            return 32;
    }
}

const char* QualityGlow(QualityType quality) {
    switch (quality) {
        case QualityType::eGreen:
            return "BoxFlopGlowGreenParticle";
        case QualityType::eBlue:
            return "BoxFlopGlowBlueParticle";
        case QualityType::ePurple:
            return "BoxFlopGlowPurpleParticle";
        case QualityType::eYellow:
            return "BoxFlopGlowYellowParticle";
        case QualityType::eOrange:
            return "BoxFlopGlowGoldenParticle";
        // An unlisted quality falls back to the white glow here, whereas RevealSound gives it the
        // last sound.
        default:
            return "BoxFlopGlowWhiteParticle";
    }
}

engine::GameObject* PlaceEffect(const std::string& name, engine::Transform* parent, engine::Vector3 local,
                                float scale) {
    engine::GameObject* fx = WidgetSupport::TakeFromPool(name);
    if (!fx) return nullptr;
    // Parented before position and scale are set, so both count relative to the parent. Without a
    // parent the effect stays where the pool left it in the hierarchy.
    if (parent) fx->transform()->SetParent(parent, false);
    fx->transform()->SetLocalPosition(local);
    fx->transform()->SetLocalScale({scale, scale, scale});
    return fx;
}

void CapSorting(engine::GameObject* window, int cap, int next) {
    // The order is only ever lowered: with a cap of 100, 120 becomes 100 and 80 stays. The next
    // window's order is set even when there is no window or canvas.
    if (auto* canvas = window ? window->GetComponent<engine::Canvas>() : nullptr;
        canvas && canvas->sortingOrder() > cap)
        canvas->SetSortingOrder(cap);
    UI_Manager::ResetWindowsSortingOder(next);
}

// Takes the pointer by reference and clears it, so a second call does nothing and the caller keeps
// no hold on a returned effect.
void ReturnEffect(engine::GameObject*& effect) {
    if (effect) WidgetSupport::ReturnToPool(effect);
    effect = nullptr;
}

int StorageCount(ItemType type) {
    GameRunningData* model = LiveRunningData();
    auto item = model ? model->GetStorageItemByType(type) : nullptr;
    return item ? item->mCount_() : 0;
}

bool Drawable(TreasureType box) {
    GameRunningData* model = LiveRunningData();
    if (model && CanDrawBox(*model, box)) return true;
    engine::Log::Errorf("Chest {} cannot be drawn; nothing is spent", static_cast<int>(box));
    return false;
}

bool SpendDiamonds(TreasureType box, int cost, const std::string& reason, const std::string& comeFrom) {
    GameRunningData* model = LiveRunningData();
    if (!model) return false;
    // Funds come first, so a player who is short sees the tip; a box that cannot be drawn is only
    // logged.
    if (model->DiamondCount() < cost) {
        model->ShowTips(kTipNoDiamonds, true, comeFrom);
        return false;
    }
    if (!Drawable(box)) return false;
    model->ConsumeStorageItem(ItemType::eDiamond, cost, true, reason);
    return true;
}

bool SpendKeys(TreasureType box, int count) {
    GameRunningData* model = LiveRunningData();
    // Drawable stands last, so its error is logged only when the keys would have sufficed. Too few
    // keys show no tip here.
    if (!model || StorageCount(KeyOf(box)) < count || !Drawable(box)) return false;
    model->ConsumeStorageItem(KeyOf(box), count, true, "");
    return true;
}

void Refund(const ChestPayment& paid) {
    GameRunningData* model = LiveRunningData();
    // A default ChestPayment, with eNone and 0, has nothing to give back.
    if (!model || paid.type == ItemType::eNone || paid.count <= 0) return;
    engine::Log::Warningf("A chest draw failed: {} of item {} given back", paid.count, static_cast<int>(paid.type));
    model->AddItemToStorage(paid.type, paid.count, true);
    if (GameManager* gm = LiveGameManager()) gm->Sync();
}

void PanelDestroyed() {
    if (GameManager* gm = LiveGameManager()) gm->Sync();
}

void RunOnce(std::function<void()>& action) {
    // Moved out and cleared before the call, so an action that triggers RunOnce again does not
    // repeat itself, and one that stores a successor does not have it wiped afterwards.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
}

void ShowWheelFrame(const WheelSpin::Frame& f, engine::Image* wheel, engine::Image* hand, float& swayTime,
                    float unscaledDt, engine::GameObject* link) {
    if (wheel) {
        engine::Transform* t = wheel->transform();
        // The frame carries a step, not an absolute angle, so it is added to the current rotation.
        t->SetLocalEulerAngles(t->localEulerAngles() + engine::Vector3{0, 0, f.rotate});
    }
    // Counted on every frame, including the tick's own, before the early return.
    swayTime += unscaledDt;
    if (!f.tick) return;
    constexpr int kTickSound = 13;
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kTickSound);
    if (hand) {
        // The swing follows the pace of the ticks: after a gap of 0.34 s each half lasts 0.2 s, so
        // there and back takes 0.4 s.
        const float half = swayTime / 1.7f;
        engine::TransformTweens::LocalRotate(hand->transform(), {0, 0, f.tilt}, half)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true)
            .SetLink(link);
        // Delayed by the first half so that the two rotations follow one another on the same
        // transform.
        engine::TransformTweens::LocalRotate(hand->transform(), {0, 0, 0}, half)
            .SetDelay(half)
            .SetEase(engine::Ease::InSine)
            .SetUpdate(true)
            .SetLink(link);
    }
    // Reset on each tick, even without a pointer, so the next swing measures only its own gap.
    swayTime = 0;
}

engine::SkeletonGraphic* SkeletonUnder(engine::GameObject* view) {
    if (!view) return nullptr;
    auto* own = view->GetComponent<engine::SkeletonGraphic>();
    if (own) return own;
    auto found = view->GetComponentsInChildren<engine::SkeletonGraphic>();
    return found.empty() ? nullptr : found.front();
}

void Play(engine::SkeletonGraphic* skelo, const char* skin, const char* animation, bool loop) {
    if (!skelo) return;
    // A null skin or animation leaves that part as it is, so a caller can change one without the
    // other.
    if (skin)
        if (engine::Skeleton* s = skelo->skeleton()) s->SetSkin(skin);
    if (animation && skelo->animationState()) skelo->animationState()->SetAnimation(0, animation, loop);
}

void ShowEpicFlash(engine::Image* flash) {
    if (!flash) return;
    // Shown before the enter action starts; an image without a UI_Base is merely shown.
    UI_WindowBase::SetShown(flash, true);
    if (auto* base = flash->GetComponent<UI_Base>()) base->RunEnterAction(false);
}

}  // namespace game::chests
