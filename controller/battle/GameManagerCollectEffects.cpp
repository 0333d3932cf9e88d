// Collect and fly effects: the names of collected pickups, coins flying to the battle's coin counter,
// experience orbs flying to the HUD, the collect window, the storage fly of the main menu, the gold shown after
// a battle and the stamina-full notification.
#include "controller/GameManager.h"
#include "controller/battle/BezierDataGame.h"
#include "controller/links/IUI_CollectItem.h"
#include "controller/links/IUI_MainMenu.h"
#include "framework/TransformExtension.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/links/IDropExp.h"
#include "model/links/IItemObject.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiTweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/BattleLinks.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace game {

namespace {

// Turns collected rewards into on-screen motion and, for battle coins and experience orbs, books
// the reward when the motion ends. Coins add their share of gold as they land, while an experience
// orb carries an ExpMarkEnd that lowers the count in flight once, whether the flight completes, is
// killed or never starts. LandExpInFlight ends the marks still open and clears the remaining
// count. Pickup names pass through a queue drained by one coroutine. Objects come from the pool
// and may vanish during a wait, so callbacks hold a Ref and test it before use.
constexpr int kExpOrbPrototype = 89;
// Seconds between two names leaving the queue, so that pickups collected together do not print on
// top of each other.
constexpr float kNameGap = 0.15f;
// Cancelling and pushing use this same key, which lets a new schedule replace the old one.
constexpr const char* kStaminaNotification = "OnStaminaRecover";
constexpr int kStaminaTitleText = 51;
constexpr int kStaminaContentText = 52;
constexpr float kStaminaNoticeDelay = 5;

// Gives null when the prototype or the pool manager is missing, so callers test the result instead
// of checking both beforehand.
engine::GameObject* FromPool(engine::GameObject* prototype) {
    PoolManager* pool = PoolManager::GetInstance();
    return prototype && pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
}

// Accepts null, so a completion callback can pass the content of a Ref whose object may be gone by
// then.
void ToPool(engine::GameObject* go) {
    if (PoolManager* pool = PoolManager::GetInstance(); pool && go) pool->StoreObject(go, true);
}

// Changes the alpha and keeps the colour. Pooled objects that were faded out need this before
// their next use, or they would come back invisible.
void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

// How many coins carry `tCount` gold.
int CoinCount(int tCount) {
    // The steps join without a jump at the top: 2500 gives ceil(25.0) = 25 coins and anything
    // above stays at 25. At the lower end 10 gives 1 coin, 11 to 500 give 5, and 501 gives
    // ceil(5.01) = 6. The count never exceeds tCount, so a coin is worth at least 1.
    if (tCount > 2500) return 25;
    if (tCount < 11) return 1;
    if (tCount < 501) return 5;
    return static_cast<int>(std::ceil(tCount / 100.0));
}

// The orb's curve from the pickup to the HUD target on the battle canvas.
}  // namespace

// A mark's end, whichever way it comes: once, the experience in flight falls (never below 0) and the completion
// runs.
struct GameManager::ExpMarkEnd {
    // A Ref, since a tween can hold the mark longer than the manager lives; the completion below
    // still runs without the manager.
    engine::Ref<GameManager> gm;
    std::function<void()> callback;
    bool done = false;
    void operator()() {
        if (done) return;
        // Set before the callback runs, so a callback that leads back to this mark finds it
        // finished and cannot lower the count twice.
        done = true;
        if (GameManager* g = gm.get())
            if (GameRunningData* model = g->GetRunningData())
                model->mWillGetExpCount_ = std::max(0, model->mWillGetExpCount_ - 1);
        if (callback) callback();
    }
};

// The list holds weak pointers, so it does not keep a mark alive; the flight's callbacks own it.
// Expired and finished marks are swept out here, which keeps the list from growing over a long
// battle.
std::shared_ptr<GameManager::ExpMarkEnd> GameManager::NewExpMarkEnd(std::function<void()> callback) {
    std::erase_if(mExpMarksInFlight_, [](const std::weak_ptr<ExpMarkEnd>& m) {
        const auto mark = m.lock();
        return !mark || mark->done;
    });
    auto end = std::make_shared<ExpMarkEnd>(ExpMarkEnd{engine::Ref<GameManager>(this), std::move(callback)});
    mExpMarksInFlight_.push_back(end);
    return end;
}

// Settles the experience still under way in three steps: orbs registered on the field land first,
// then open marks end, then a count that nothing accounts for is dropped. The order matters,
// because landing an orb may itself start a flight whose mark the second step must end.
void GameManager::LandExpInFlight() {
    GameRunningData* model = mRunningData_.get();
    if (!model) return;
    // Works on a copy, so the registered set may change while orbs land without invalidating the
    // loop.
    const std::vector<engine::Ref<IDropExp>> field(model->mRegisterExpObjectSet_.begin(),
                                                   model->mRegisterExpObjectSet_.end());
    for (const auto& orb : field)
        if (orb) orb->Land();
    // The list is moved out before the marks run. A callback that creates a new mark then adds to
    // the emptied member, not to the vector being walked.
    const auto marks = std::move(mExpMarksInFlight_);
    mExpMarksInFlight_.clear();
    for (const auto& m : marks)
        if (const auto mark = m.lock()) (*mark)();
    // With 5 in flight but only 3 marks left to end, the count would stay at 2. It is logged and
    // set to 0, so nothing goes on waiting for experience that has no carrier.
    if (model->mWillGetExpCount_ > 0) {
        engine::Log::Warningf("LandExpInFlight: {} experience in flight has no orb or mark left, dropped",
                              model->mWillGetExpCount_);
        model->mWillGetExpCount_ = 0;
    }
}

namespace {

// Moves a pooled orb from a world position to a HUD element along a curve. The caller hands over a
// mark that must end on every path, including the one where no orb can be made.
void FlyExpOrb(GameManager& gm, engine::Transform* from, engine::Transform* target,
               const std::shared_ptr<GameManager::ExpMarkEnd>& end) {
    engine::RectTransform* canvas = gm.BattleCanvas();
    engine::GameObject* orb = canvas && from ? FromPool(gm.GetProtoTypeObject(kExpOrbPrototype)) : nullptr;
    // Without a canvas, a source or a pooled orb there is no flight to wait for, so the mark ends
    // at once and the experience still counts.
    if (!orb) return (*end)();
    const engine::Vector2 start = gm.WorldToCanvasPoint(from->position());
    engine::Vector2 goal;
    // The target may sit under another parent, so its centre goes through screen space into the
    // battle canvas's local space. Start and goal then share one coordinate system.
    const engine::Vector2 targetScreen =
        engine::RectTransformUtility::ScreenCenterOf(engine::RectTransform::Of(target));
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, targetScreen, nullptr, goal);
    orb->transform()->SetParent(canvas, false);
    engine::RectTransform* rect = engine::RectTransform::Of(orb->transform());
    if (rect) rect->SetAnchoredPosition(start);
    orb->transform()->SetLocalScale(engine::Vector3::one());
    // The bend lies up to 200 units to either side of the start and 100 to 300 below it, so the
    // orb dips before it heads for the HUD. It serves as both control points.
    const engine::Vector3 control(start.x + static_cast<float>(engine::Random::Range(0, 400) - 200),
                                  start.y - static_cast<float>(engine::Random::Range(100, 300)), 0);
    engine::Ref<engine::RectTransform> keptRect(rect);
    engine::Ref<engine::GameObject> keptOrb(orb);
    engine::Ref<engine::Transform> keptTarget(target);
    engine::Ref<GameManager> self(&gm);
    // SetLink ties the tween to the orb's lifetime. Completion and kill both call the mark, which
    // is harmless because it acts once.
    GameManager::StartBezier(engine::Vector3(start.x, start.y, 0), engine::Vector3(goal.x, goal.y, 0), control, control,
                             0.3f, engine::Ease::Unset,
                             [keptRect](engine::Vector3 p) {
                                 if (keptRect) keptRect->SetAnchoredPosition(engine::Vector2(p.x, p.y));
                             })
        .SetLink(orb)
        .OnComplete([end, keptOrb, keptTarget, self] {
            (*end)();
            // The mark has already run its callback here, so manager and target are tested again
            // before the particle is attached. Without them the experience still counts and just
            // the particle is left out.
            if (GameManager* host = self.get(); host && keptTarget) {
                if (engine::GameObject* fx = FromPool(host->GetProtoTypeObject("GetExpFlyParticle"))) {
                    fx->transform()->SetParent(keptTarget.get(), false);
                    fx->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.15f));
                    fx->transform()->SetLocalScale(engine::Vector3::one() * 100);
                }
            }
            ToPool(keptOrb.get());
        })
        // An orb whose flight is cut short still lands its experience.
        .OnKill([end] { (*end)(); });
}

}  // namespace

// ---- the names of collected pickups ----

void GameManager::EnqueueGetItem(IItemObject* item) {
    // The item is queued before the coroutine starts, since the routine ends as soon as it finds
    // the queue empty. A valid handle means a routine is already draining the queue, so a second
    // one is not started.
    if (!item) return;
    mPopGettedQueue.emplace_back(item);
    if (!mGettedPopCoroutine) mGettedPopCoroutine = StartCoroutine(DoPopGettedItemLogic());
}

engine::Routine GameManager::DoPopGettedItemLogic() {
    for (;;) {
        if (mPopGettedQueue.empty()) {
            // Clearing the handle lets the next EnqueueGetItem start a fresh routine. If it stayed
            // set, later pickups would queue up with nobody to show them.
            mGettedPopCoroutine = {};
            co_return;
        }
        // Held as a Ref because the pickup may have been destroyed while it waited in the queue.
        const engine::Ref<IItemObject> pickup = mPopGettedQueue.front();
        mPopGettedQueue.pop_front();
        IItemObject* item = pickup.get();
        engine::GameObject* itemObject = GameObjectOf(item);
        engine::GameObject* plane = GameObjectOf(mPlayer_.get());
        // The name appears at the player's plane, or at the pickup itself if there is no plane.
        // With neither there is no text, but the gap below is still waited.
        engine::Transform* at = plane ? plane->transform() : itemObject ? itemObject->transform() : nullptr;
        const bool first = item && item->IsFirstReward();
        const std::string name = item && item->GetItem() ? item->GetItem()->mName_() : std::string();
        engine::GameObject* text =
            at ? GetBattleEffectTextObjectAndAddToEffectCanvas(at, name, BeAttackEffectType::eItemName, first)
               : nullptr;
        if (text) {
            engine::Transform* t = text->transform();
            t->SetLocalScale(engine::Vector3::one() * 1.7f);
            if (engine::Transform* mark = TransformExtension::GetChildByName(t, "FirstReward", true)) {
                // Set in both directions, because a pooled text may still show the mark from its
                // previous use.
                mark->gameObject()->SetActive(first);
                if (auto* markGraphic = first ? mark->GetComponentInChildren<engine::Graphic>() : nullptr) {
                    engine::Ref<engine::Graphic> kept(markGraphic);
                    engine::UiTweens::Fade(markGraphic, 0, 1.2f).SetDelay(0.8f).OnComplete([kept] {
                        SetAlpha(kept.get(), 1);
                    });
                }
            }
            engine::Graphic* graphic = text->GetComponentInChildren<engine::Graphic>();
            // Shrinks from 1.7 to 0.8 in 0.35 s, then fades for 1.2 s. The upward drift starts at
            // 0 and lasts 1.55 s, the sum of both, so it ends with the fade. The interval keeps
            // that length when there is no graphic to fade.
            auto sequence = engine::Tweens::Sequence();
            sequence.Append(engine::TransformTweens::Scale(t, 0.8f, 0.35f));
            sequence.Append(graphic ? engine::UiTweens::Fade(graphic, 0, 1.2f) : engine::Tweens::Interval(1.2f));
            sequence.Insert(0, engine::TransformTweens::MoveY(t, 0.07f, 1.55f).SetRelative());
            engine::Ref<engine::GameObject> kept(text);
            engine::Ref<engine::Graphic> keptGraphic(graphic);
            // The alpha is restored before the text goes back, so the next user of the pooled
            // object gets it visible.
            sequence.OnComplete([kept, keptGraphic] {
                SetAlpha(keptGraphic.get(), 1);
                ToPool(kept.get());
            });
        }
        co_await engine::WaitForSeconds(kNameGap);
    }
}

void GameManager::TestPopGettedItem() {
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    if (!plane || !mRunningData_) return;
    PlaceItemPickup(mRunningData_->CreateBaseItem(3, 1, 1, 1, 0), false,
                    plane->transform()->position() + engine::Vector3(0, 0.6f, 0));
}

// ---- the collect window and the storage fly ----

void GameManager::ShowItemCollectEffect(ItemType mType, int tCount, bool needTitle, bool isAddStorage,
                                        const std::string& diamondEventName) {
    // A missing window or component only skips the display. The stamina notice below is still
    // rescheduled for ePower, as collected stamina changes the moment it is full.
    if (engine::GameObject* window = CreateWindowOn(WindowNames::kUI_CollectItem, "TopMost"))
        if (auto* collect = window->GetComponent<IUI_CollectItem>())
            collect->InitWithData(mType, tCount, needTitle, isAddStorage, diamondEventName);
    if (mType == ItemType::ePower) DoStaminaRecallNotice();
}

void GameManager::ShowItemCollectEffect(const std::vector<std::shared_ptr<BaseItemData>>& items, bool needTitle,
                                        bool isAddStorage) {
    // Gold, diamond, power and experience stacks open a collect window per entry. Other items are
    // gathered and sent in a single call, so they fly to the storage as one group. Null entries
    // fall through both branches.
    std::vector<std::shared_ptr<BaseItemData>> toStorage;
    for (const auto& item : items) {
        const auto* stack = dynamic_cast<const ItemData*>(item.get());
        // The eGold given to a record that is not ItemData is just a filler: the test below also
        // requires the stack, so such a record goes to the storage list.
        const ItemType type = stack ? stack->mItemType_() : ItemType::eGold;
        if (stack && (type == ItemType::eGold || type == ItemType::eDiamond || type == ItemType::ePower ||
                      type == ItemType::eExp)) {
            ShowItemCollectEffect(type, stack->mCount_(), needTitle, isAddStorage, "");
        } else if (item) {
            toStorage.push_back(item);
        }
    }
    if (!toStorage.empty()) ShowItemFlyToStorageEffect(toStorage, isAddStorage);
}

void GameManager::ShowItemFlyToStorageEffect(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                             bool isAddStorage) {
    // Looked up by name in the scene, so the call does nothing while the main menu is not there.
    engine::GameObject* menu = engine::GameObject::Find(WindowNames::kUI_MainMenu);
    if (auto* window = menu ? menu->GetComponent<IUI_MainMenu>() : nullptr)
        window->ShowItemFlyToStorageEffect(items, isAddStorage);
}

// The record's type tag picks the branch and the cast must agree with it. A null record, another
// type or a failed cast gives null, so callers must test the result.
engine::Component* GameManager::CreateEquipmentOrItemIcon(const std::shared_ptr<IBaseItemData>& data) {
    if (!data) return nullptr;
    if (data->GetBaseItemType() == BaseItemType::eItem)
        if (auto item = RecordAs<IItemData>(data)) return ItemNormal::CreateItemFromPool(item);
    if (data->GetBaseItemType() == BaseItemType::eEquipment)
        if (auto equip = RecordAs<IBaseEquipmentData>(data)) return ItemEquip::CreateItemEquipFromPool(equip);
    return nullptr;
}

// ---- coins to the counter ----

void GameManager::ShowBattleGoldCollectEffect(int count, engine::Transform* starTrans) {
    // The transform is wrapped in a Ref because the routine first waits a frame, in which the
    // source may be destroyed.
    StartCoroutine(StartCoinFly(count, engine::Ref<engine::Transform>(starTrans)));
}

engine::Routine GameManager::StartCoinFly(int tCount, engine::Ref<engine::Transform> starTrans) {
    co_await engine::NextFrame();
    engine::GameObject* startPos = GetRegisterGameObject("BattleGoldStartPos");
    engine::GameObject* counter = GetRegisterGameObject("BattleCoin");
    engine::GameObject* prototype = GetProtoTypeObject("FlyCoin");
    if (!startPos || !counter || !prototype || tCount < 1) co_return;
    const int n = CoinCount(tCount);
    // 1234 gold gives 13 coins worth 94. The first 12 carry 1128 and the last one 1234 - 1128 =
    // 106, so the shares add up exactly.
    const int worth = tCount / n;
    const engine::Vector3 goal = counter->transform()->position();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* coin = FromPool(prototype);
        if (!coin) continue;
        engine::Transform* t = coin->transform();
        const bool fromTransform = static_cast<bool>(starTrans);
        if (fromTransform) {
            // The world position is set before parenting, and the parent call keeps it, so the
            // coin starts at the source. Without a source it starts at the parent's origin
            // instead.
            t->SetPosition(starTrans->position());
            t->SetParent(startPos->transform(), true);
        } else {
            t->SetParent(startPos->transform(), false);
            t->SetLocalPosition(engine::Vector3::zero());
        }
        t->SetLocalScale(engine::Vector3::zero());
        const float a = static_cast<float>(engine::Random::Range(0, 140));
        const float b = static_cast<float>(engine::Random::Range(0, 140));
        const float d = engine::Random::Range(0.3f, 0.7f);
        const engine::Vector3 spread(a - 70, b - 70, 0);
        // The spread is -70 to 70 on both axes in the parent's local space. A coin from a source
        // must add its own local position, or it would jump to the parent's origin.
        const engine::Vector3 to = fromTransform ? t->localPosition() + spread : spread;
        // The last coin carries what the division leaves.
        const int value = i + 1 == n ? tCount - worth * (n - 1) : worth;
        // Growing and scattering run together for d seconds, then the coin takes 0.8 s to the
        // counter. As d differs from 0.3 to 0.7, the coins land between 1.1 and 1.5 s after the
        // start rather than all at once.
        auto sequence = engine::Tweens::Sequence();
        sequence.Insert(0, engine::TransformTweens::Scale(t, 1, d).SetEase(engine::Ease::OutSine));
        sequence.Insert(0, engine::TransformTweens::LocalMove(t, to, d));
        sequence.Append(engine::TransformTweens::Move(t, goal, 0.8f).SetEase(engine::Ease::InOutSine));
        // Runs on unscaled time, so the coins keep flying and paying out while the game is slowed
        // or paused.
        sequence.SetUpdate(true);
        engine::Ref<engine::GameObject> kept(coin);
        engine::Ref<GameManager> self(this);
        sequence.OnComplete([kept, self, value] {
            ToPool(kept.get());
            GameManager* gm = self.get();
            GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
            if (!model) return;
            // Reads the current gold at landing time, not at launch, so coins landing in any order
            // add up and gold gained meanwhile is kept.
            model->SetPlayerGoldInBattleScene(model->PlayerGoldInBattleScene() + value);
            gm->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_GoldPick_String));
            FireRefreshEvent(RefreshGroups::kUpdateBattleUI_GoldAndExp);
        });
    }
}

engine::Tween GameManager::StartBezier(const engine::Vector3& startPos, const engine::Vector3& endPos,
                                       const engine::Vector3& controlPoint1, const engine::Vector3& controlPoint2,
                                       float duration, engine::Ease ease, std::function<void(engine::Vector3)> action) {
    auto curve = std::make_shared<BezierDataGame>(startPos, endPos, controlPoint1, controlPoint2, std::move(action));
    // The progress lives on the heap because the getter and the setter share it and outlive this
    // call. The tween drives it from 0 to 1, and the setter's copy of the pointer keeps the curve
    // alive.
    auto t = std::make_shared<float>(0.0f);
    return engine::Tweens::To([t] { return *t; },
                              [t, curve](float v) {
                                  *t = v;
                                  curve->Step(v);
                              },
                              1.0f, duration)
        .SetEase(ease);
}

// ---- experience orbs to the HUD ----

void GameManager::CreateExpFlyEffectAddToCanvas3(engine::Transform* objTrans, std::function<void()> callback) {
    // Flies to the HUD's experience icon. The mark is made before the HUD is checked, so a missing
    // screen or icon still lowers the count and runs the callback.
    const IUI_InGame* hud = BattleScreen();
    auto end = NewExpMarkEnd(std::move(callback));
    if (!hud || !hud->GetExpIconTransform()) return (*end)();
    FlyExpOrb(*this, objTrans, hud->GetExpIconTransform(), end);
}

// Same contract as CreateExpFlyEffectAddToCanvas3, but aimed at the current experience bar. When
// the bar is missing, a sound stands in for the flight and the mark ends at once.
void GameManager::CreateExpFlyEffectAddToCanvas2(engine::Transform* objTrans, std::function<void()> callback) {
    const IUI_InGame* hud = BattleScreen();
    auto end = NewExpMarkEnd(std::move(callback));
    if (!hud) return (*end)();
    engine::Transform* bar = hud->GetCurExpTransform();
    if (!bar) {
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySoundFromResources("Sounds/expget", false);
        return (*end)();
    }
    FlyExpOrb(*this, objTrans, bar, end);
}

// Flies the other way, from the player's plane to objTrans, in a straight line of 0.7 s. It makes
// no mark, so mWillGetExpCount_ is untouched and the callback runs only when the flight completes.
void GameManager::CreateExpFlyEffectAddToCanvas(engine::Transform* objTrans, std::function<void()> callback) {
    engine::RectTransform* canvas = BattleCanvas();
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    engine::GameObject* orb = canvas && plane && objTrans ? FromPool(GetProtoTypeObject(kExpOrbPrototype)) : nullptr;
    if (!orb) return;
    orb->transform()->SetParent(canvas, false);
    engine::RectTransform* rect = engine::RectTransform::Of(orb->transform());
    if (!rect) return ToPool(orb);
    rect->SetAnchoredPosition(WorldToCanvasPoint(plane->transform()->position()));
    engine::Ref<engine::GameObject> kept(orb);
    engine::UiTweens::AnchorPos(rect, WorldToCanvasPoint(objTrans->position()), 0.7f).OnComplete([kept, callback] {
        if (callback) callback();
        ToPool(kept.get());
    });
}

// ---- after the battle ----

void GameManager::DoCheckGoldInBattle() {
    StartCoroutine(CheckGoldInBattle());
}

engine::Routine GameManager::CheckGoldInBattle() {
    co_await engine::WaitForSeconds(0.5);
    // Tested after the wait, since a new battle may have begun within the half second; its gold
    // must not be shown as the last one's.
    if (!mRunningData_ || mRunningData_->mGoldInBattle_() < 1 || mInBattleTag_) co_return;
    UI_Manager* ui = UI_Manager::GetInstance();
    const bool stageUnlocked = ui && ui->GetWindow<engine::GameObject>(WindowNames::kUI_StageUnlocked, "PopUp");
    ShowItemCollectEffect(ItemType::eGold, mRunningData_->mGoldInBattle_(), stageUnlocked, false, "");
    // Cleared once shown, so a later check does not present the same gold again.
    mRunningData_->SetmGoldInBattle_(0);
}

std::int64_t GameManager::StaminaFullDelay(int stamina, int maxStamina, int recoverSeconds, std::int64_t elapsed) {
    if (recoverSeconds < 1 || stamina >= maxStamina) return 0;
    // Clamping keeps a clock set back from lengthening the wait beyond one period, and an overdue
    // point from making it zero or negative.
    const std::int64_t e = std::clamp<std::int64_t>(elapsed, 0, recoverSeconds - 1);
    // The running period's rest plus a full period for each further point. With 17 of 20 stamina,
    // 300 s per point and 120 s elapsed this is 2 * 300 + 180 = 780 s. The cast comes before the
    // multiplication, which is therefore done in 64 bits.
    return static_cast<std::int64_t>(maxStamina - stamina - 1) * recoverSeconds + (recoverSeconds - e);
}

void GameManager::DoStaminaRecallNotice() {
    // Cancelled before the check, so a notice scheduled earlier does not fire when the stamina is
    // already full.
    NimboSdk::Instance().CancelLocalNotification(kStaminaNotification);
    if (!mRunningData_ || mRunningData_->mStamina() >= mRunningData_->mMaxStamina_()) return;
    // The controller owns the delay: it runs even when the screen that asked is gone by then.
    PushActionDelaySeconds(
        [this] {
            // Model and stamina are read again when the delay ends, so the notice rests on the
            // values of that moment. Stamina that filled up meanwhile gives a delay of 0 and no
            // notice.
            const GameRunningData* m = mRunningData_.get();
            if (!m) return;
            const auto now = static_cast<std::int64_t>(GetTimeStamp(false));
            const std::int64_t delay = StaminaFullDelay(m->mStamina(), m->mMaxStamina_(), m->mStaminaRecoverTime_,
                                                        now - m->mStaminaTimeStamp_);
            if (delay <= 0) return;
            NimboSdk::Instance().PushLocalNotification(kStaminaNotification, m->GetShowText(kStaminaTitleText),
                                                       m->GetShowText(kStaminaContentText), delay,
                                                       NimboSdk::LocalPushType::NoCycle, false, "", "");
        },
        kStaminaNoticeDelay);
}

}  // namespace game
