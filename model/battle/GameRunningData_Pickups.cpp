/*
 * Tracks the gold, experience and item pickups of a battle from registration until they are
 * credited. A pickup is registered once in the set for its kind, and membership of that set
 * decides whether it may be credited. The collect-all methods ask pickups to collect themselves,
 * and pay at once for gold that cannot fly; the remove and add methods finish the job, credit the
 * run and take the pickup out of its set. Registration has to come first, because an unregistered
 * pickup brings no gold, item or experience.
 */
#include "framework/pool/PoolManager.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/IDropExp.h"
#include "model/links/IDroppedItem.h"
#include "model/links/IItemObject.h"
#include "model/links/LinkObject.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"
#include "ui/RefreshGroups.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

// Back to its pool, or destroyed when it did not come from one.
void StoreInPool(engine::GameObject* go) {
    if (!go) return;
    if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(go, true);
}

// Collecting a pickup can erase it from the live set, which would invalidate an iterator over that
// set, so the collect-all loops walk this copy instead.
template <class Set>
auto Snapshot(const Set& set) {
    return std::vector<typename Set::value_type>(set.begin(), set.end());
}

}  // namespace

void GameRunningData::RegisterDropItemObjectInBattleScene(IItemObject* obj) {
    if (obj) mRegisterItemObjectSet_.insert(obj);
}

// Finding the object in the set makes this a one-time credit: a second call for the same object
// returns early. Without a run state the pickup still leaves the set, but no item is recorded.
void GameRunningData::AddDropItemObjectInBattleScene(IItemObject* obj) {
    const auto it = mRegisterItemObjectSet_.find(obj);
    if (!obj || it == mRegisterItemObjectSet_.end()) return;
    if (GameRunState* run = IModelHost::State()) run->AddDropItemInBattleScene(obj->GetItem(), false);
    mRegisterItemObjectSet_.erase(it);
    FireRefreshEvent(RefreshGroups::kRefreshDropInfo);
}

bool GameRunningData::RegisterDropGoldObjectInBattleScene(IDroppedItem* obj) {
    return obj && mRegisterGoldObjectSet_.insert(obj).second;
}

// Returns true for the first registration only, so a repeated call does not raise
// mWillGetExpCount_ twice.
bool GameRunningData::RegisterDropExpObjectInBattleScene(IDropExp* obj) {
    if (!obj || !mRegisterExpObjectSet_.insert(obj).second) return false;
    ++mWillGetExpCount_;
    return true;
}

void GameRunningData::CollectAllDropItemObject() {
    for (const auto& pickup : Snapshot(mRegisterItemObjectSet_)) {
        if (pickup) pickup->Collect();
    }
}

void GameRunningData::ColletAllDropGoldObject() {
    for (const auto& coin : Snapshot(mRegisterGoldObjectSet_)) {
        if (!coin) {
            mRegisterGoldObjectSet_.erase(coin);
            continue;
        }
        // One that cannot fly (already flying, below the screen, without its object) is credited at once; the
        // others when they arrive.
        if (coin->Collect()) continue;
        SetPlayerGoldInBattleScene(PlayerGoldInBattleScene() + coin->GetValue());
        // Once out of the set, this coin cannot be paid again by
        // RemoveDropGoldFromSetAndAddDropGoldInBattleScene, which credits registered coins only.
        mRegisterGoldObjectSet_.erase(coin);
    }
}

// A coin that is no longer registered pays nothing, but the gold display is still refreshed and
// its object is still stored.
void GameRunningData::RemoveDropGoldFromSetAndAddDropGoldInBattleScene(IDroppedItem* obj) {
    engine::GameObject* go = GameObjectOf(obj);
    if (!obj || !go) return;
    IModelHost* host = IModelHost::Get();
    if (const auto it = mRegisterGoldObjectSet_.find(obj); it != mRegisterGoldObjectSet_.end()) {
        if (host) {
            host->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_GoldPick_String));
            ShowGoldText(go, obj->GetValue());
        }
        if (obj->GetCurrentState() == IDroppedItem::State::mCollected)
            SetPlayerGoldInBattleScene(PlayerGoldInBattleScene() + obj->GetValue());
        mRegisterGoldObjectSet_.erase(it);
    }
    FireRefreshEvent(RefreshGroups::kUpdateBattleUI_GoldAndExp, std::to_string(GetPlayerGoldInBattleScene()));
    StoreInPool(go);
}

// The text shrinks from 1.3 to 0.8 in 0.15 s, then rises 0.05 over 0.8 s. The fade is inserted at
// 0.15 s, so it runs alongside the rise and both end at 0.95 s, when the object is stored.
void GameRunningData::ShowGoldText(engine::GameObject* coin, int value) {
    IModelHost* host = IModelHost::Get();
    engine::GameObject* text =
        host ? host->GetBattleEffectTextObjectAndAddToEffectCanvas(coin->transform(), "+" + std::to_string(value),
                                                                   BeAttackEffectType::eDropGold, false)
             : nullptr;
    if (!text) return;
    engine::Transform* t = text->transform();
    t->SetLocalScale(engine::Vector3(1.3f, 1.3f, 1.3f));
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::Scale(t, 0.8f, 0.15f));
    sequence.Append(engine::TransformTweens::MoveY(t, t->position().y + 0.05f, 0.8f).SetEase(engine::Ease::OutSine));
    if (auto* graphic = text->GetComponentInChildren<engine::Graphic>())
        sequence.Insert(0.15f, engine::UiTweens::Fade(graphic, 0, 0.8f));
    engine::Ref<engine::GameObject> kept(text);
    sequence.OnComplete([kept] { StoreInPool(kept.get()); });
}

void GameRunningData::RemoveDropExpFromSetAndAddDropGoldInBattleScene(IDropExp* obj) {
    const auto it = mRegisterExpObjectSet_.find(obj);
    if (!obj || it == mRegisterExpObjectSet_.end()) return;
    StoreInPool(GameObjectOf(obj));
    mRegisterExpObjectSet_.erase(it);
    mCfExpInBattle = mCfExpInBattle + 1;
}

}  // namespace game
