/*
 * Fills one pass level's row and keeps its buttons, marks and locks in step with the player's wins
 * and claims. InitWithData stores the level index, builds both reward items and ends in
 * RefreshState, which looks the level up again in the live model. Clicks only pass mIndex to the
 * window's callbacks, so after a claim the row changes when RefreshState is called again. Start
 * also borrows a glow from the pool, which has to go back before the row is destroyed.
 */
#include "screens/social/PB_Bg_Reward_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/records/PvpBattlePass.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Bg_Reward_ItemSAComponent.h"
#include "screens/social/PvpPass.h"
#include "ui/UI_WindowBase.h"

#include <array>
#include <optional>

namespace game {

namespace {

// The two key kinds play the key's loop on their reward.
bool IsKey(const std::array<int, 3>& award) {
    return award[0] == ItemTable::kItem &&
           (award[1] == static_cast<int>(ItemType::eKeyGood) || award[1] == static_cast<int>(ItemType::eKeyEpic));
}

// Initializes the skeleton on first use, so the caller gets one that is ready to play; null when
// the object or the component is missing.
engine::SkeletonGraphic* Skeleton(const engine::Ref<engine::GameObject>& go) {
    auto* s = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (s && !s->IsInitialized()) s->Initialize();
    return s;
}

std::shared_ptr<BaseItemData> ShowAward(const std::optional<std::array<int, 3>>& award,
                                        const engine::Ref<engine::Button>& button, engine::Image* icon,
                                        engine::Text* label, const engine::Ref<engine::GameObject>& skelo) {
    // The button follows the award alone, so a level without this reward hides it even when there
    // is no live model.
    UI_WindowBase::SetShown(button, award.has_value());
    GameRunningData* model = LiveRunningData();
    if (!award || !model) return nullptr;
    auto item = model->CreateBaseItem((*award)[0], (*award)[1], (*award)[2], 1, 0);
    // The skeleton is handed over for key rewards only; any other reward passes null and leaves it
    // uninitialized here.
    Bg_Reward_ItemSAComponent::ShowReward(item, (*award)[2], button.get(), icon, label,
                                          IsKey(*award) ? Skeleton(skelo) : nullptr);
    return item;
}

}  // namespace

void PB_Bg_Reward_ItemSAComponent::Start() {
    if (Reward_Free)
        Reward_Free->onClick().AddListener([this] {
            // mIndex is read at the click, not when the listener is added, so a row filled after
            // Start still claims its own level.
            if (onClaimFree) onClaimFree(mIndex);
        });
    if (Reward_Token)
        Reward_Token->onClick().AddListener([this] {
            if (onClaimToken) onClaimToken(mIndex);
        });
    GameManager* gm = LiveGameManager();
    engine::GameObject* proto = gm ? gm->GetProtoTypeObject("TokenParticle") : nullptr;
    PoolManager* pool = PoolManager::GetInstance();
    // The click listeners are already in place by now, so leaving here costs the row its glow and
    // nothing else.
    if (!proto || !Reward_Token || !pool) {
        engine::Log::Warning("PB_Bg_Reward_Item: the prototype \"TokenParticle\" is missing; the row shows no glow");
        return;
    }
    engine::GameObject* fx = pool->GetPoolObject(engine::Ref<engine::GameObject>(proto));
    if (!fx) return;
    engine::Transform* token = Reward_Token->transform();
    // The glow becomes a sibling of the token button, not its child. Sharing the parent is what
    // makes the button's local position valid for it.
    fx->transform()->SetParent(token->parent(), false);
    fx->transform()->SetLocalPosition(token->localPosition());
    fx->transform()->SetLocalScale(engine::Vector3(kParticleScale, kParticleScale, kParticleScale));
    fx->SetActive(true);
    mTokenParticle = fx;
}

// Clears the reference whatever happens, so the call from OnDestroy does nothing when the window
// has already returned the glow.
void PB_Bg_Reward_ItemSAComponent::ReturnTokenParticle() {
    // A glow already dying with the row cannot be kept; the pool's mark forgets it.
    if (mTokenParticle && !mTokenParticle->IsBeingDestroyed() && PoolManager::IsInstantiated())
        PoolManager::GetInstance()->StoreObject(mTokenParticle);
    mTokenParticle = nullptr;
}

void PB_Bg_Reward_ItemSAComponent::OnDestroy() {
    // Runs before the generated teardown, while the row's own state is still whole.
    ReturnTokenParticle();
    PB_Bg_Reward_ItemSAComponent_Generated::OnDestroy();
}

void PB_Bg_Reward_ItemSAComponent::InitWithData(const PvpBattlePass& level, int index, bool active) {
    mActive = active;
    mIndex = index;
    // The index is 0-based and the label 1-based: index 0 reads "1".
    if (Text_TMP_Token_Level_Pre) Text_TMP_Token_Level_Pre->SetText(std::to_string(index + 1));
    mNormalItemData =
        ShowAward(level.mNormalAward_, Reward_Free, Icon_Item_Free.get(), Text_TMP_ItemNum_Free.get(), SkeloFree);
    mTokenItemData =
        ShowAward(level.mTokenAward_, Reward_Token, Icon_Item_Token.get(), Text_TMP_ItemNum_Token.get(), SkeloToken);
    // Sets the locks and marks from the live model and replaces the mActive given by the caller.
    // Without a model, or with an index the model lacks, the caller's value stays.
    RefreshState();
}

// Safe to repeat after every claim or change of wins, as it builds no items and only sets states.
// It needs mIndex from InitWithData.
void PB_Bg_Reward_ItemSAComponent::RefreshState() {
    GameManager* gm = LiveGameManager();
    GameRunningData* m = LiveRunningData();
    if (!gm || !m) return;
    const auto it = m->mPvpBattlePassDic_.find(mIndex);
    if (it == m->mPvpBattlePassDic_.end()) return;
    const PvpBattlePass& level = it->second;
    // Recomputed from the current wins, so a level reached since InitWithData unlocks here.
    mActive = PvpPass::IsReached(level, gm->mPvpWins_);
    const bool a = PvpPass::NormalClaimed(*m, mIndex), b = PvpPass::TokenClaimed(*m, mIndex);
    const bool holder = m->mHasPvpPassToken_;
    // Reached and not taken: clickable with the claim mark. Taken: only the taken mark. Not
    // reached: locked. A level without the reward is skipped, since ShowAward has hidden its
    // button.
    if (level.mNormalAward_) {
        if (Reward_Free) Reward_Free->SetInteractable(mActive && !a);
        UI_WindowBase::SetShown(Img_Canlaim_Free, mActive && !a);
        UI_WindowBase::SetShown(Img_GotRewoard_Free, a);
        UI_WindowBase::SetShown(LockMask_Free, !mActive);
    }
    if (level.mTokenAward_) {
        // Without the pass token the button stays clickable at every level, so the tap still
        // reaches onClaimToken and the window decides what to do. A holder can click only a
        // reached reward not yet taken.
        if (Reward_Token) Reward_Token->SetInteractable(!holder || (mActive && !b));
        UI_WindowBase::SetShown(CanClaim_Token, mActive && !b && holder);
        UI_WindowBase::SetShown(GotRewoard_Token, b);
        // Either missing condition locks the reward: a reached level still shows the lock to a
        // player without the token.
        UI_WindowBase::SetShown(LockMask_Token, !mActive || !holder);
    }
}

void PB_Bg_Reward_ItemSAComponent::Reflect(engine::TypeBuilder<PB_Bg_Reward_ItemSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(PB_Bg_Reward_ItemSAComponent);

}  // namespace game
