/*
 * Builds the pass rows from the level table in GameRunningData and turns taps on them into claims.
 * Rows report only their level key; the claim methods look the level up again, test it against the
 * win count and the claimed marks, then mark, save, refresh and grant. RefreshUI handles the
 * window's own buttons and RefreshItemState the rows, so a change to claims or to the token needs
 * both. Init must run InitUI before it scrolls, because the first RefreshUI picks the scroll
 * position.
 */
#include "screens/social/UI_PvpBattlePass.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/PvpBattlePass.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/WindowLink.h"
#include "screens/offers/OfferPayment.h"
#include "screens/social/PvpPass.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpBattlePass;
constexpr int kBattlePassCharge = 22;
constexpr const char* kClaimReason = "gem_PvpBattlePass";
constexpr const char* kClaimAllReason = "gem_PvpBattlePassAll";
// Distance the list content moves for each step of mAutoScrollIndex.
constexpr float kRowStep = 195;

int Wins() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->mPvpWins_ : 0;
}

// Hands the three award numbers to CreateBaseItem in their stored order. Callers check the result
// for null before granting it.
std::shared_ptr<BaseItemData> Make(GameRunningData& m, const std::array<int, 3>& award) {
    return m.CreateBaseItem(award[0], award[1], award[2], 1, 0);
}

// Null for a missing model as well as for an unknown key, so a caller that has checked the result
// may also use the model.
const PvpBattlePass* LevelOf(const GameRunningData* m, int k) {
    if (!m) return nullptr;
    auto it = m->mPvpBattlePassDic_.find(k);
    return it == m->mPvpBattlePassDic_.end() ? nullptr : &it->second;
}

}  // namespace

// Results for other charge types are ignored. The token flag is not set here, only read again by
// the refreshes, and then the state is saved.
void UI_PvpBattlePass::OnPaymentResult(int chargeType, int /*payId*/) {
    if (chargeType != kBattlePassCharge) return;
    RefreshUI();
    RefreshItemState();
    Save();
}

void UI_PvpBattlePass::Init() {
    if (GameRunningData* m = LiveRunningData()) mChargeInfo = m->GetChargeInfoByType(kBattlePassCharge);
    UI_Manager::ResetWindowsSortingOder(62);
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { ClaimAll(); });
    if (Btn_BuyToken) Btn_BuyToken->onClick().AddListener([this] { BuyToken(); });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // Registered under this window's game object, the same key OnDestroy uses to remove it;
        // the callback captures this and must not outlive the window.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUI(); }, RefreshGroups::kUI_PvpBattlePass_RefreshUI);
        ListenForPaymentResults();
    }
    InitUI();
    InitScrollRect();
    // Rows 0 to 2 leave the list at its top. Index 3 moves the content to 3 * 195 = 585.
    if (mAutoScrollIndex > 2 && Reward_ItemList)
        if (engine::Transform* content = Reward_ItemList->transform()->Find("Content"))
            content->SetLocalPosition(engine::Vector3(0, static_cast<float>(mAutoScrollIndex) * kRowStep, 0));
}

void UI_PvpBattlePass::InitUI() {
    GameRunningData* m = LiveRunningData();
    if (!m) return;
    if (Text_Event_Name) {
        // The label's own text is the format, and SetText overwrites it. Keeping the first text
        // lets a later InitUI format the pattern again instead of an already filled-in name.
        if (mEventNameFormat_.empty()) mEventNameFormat_ = Text_Event_Name->text();
        Text_Event_Name->SetText(ScreenControls::FormatOne(mEventNameFormat_, m->mPvpPassSeasonInt_));
    }
    mPassHeader_.Show(
        PvpPass::HeaderOf(m->mPvpBattlePassDic_, Wins()),
        {Text_TMP_Level.get(), Text_TMP_LadderPassNum.get(), Text_WinTimes.get(), PB_LadderPass_HollowBlock});
    if (Text_TMP_MedalPrice && mChargeInfo) Text_TMP_MedalPrice->SetText(mChargeInfo->price_real);
    RefreshUI();
}

void UI_PvpBattlePass::InitScrollRect() {
    GameRunningData* m = LiveRunningData();
    if (!m || !PB_Bg_Reward_Item) return;
    engine::GameObject* templ = PB_Bg_Reward_Item->gameObject();
    // The template stays hidden and each clone is activated on its own. Clones share the
    // template's parent, so they line up in the order of the level table.
    templ->SetActive(false);
    for (const auto& [k, level] : m->mPvpBattlePassDic_) {
        engine::GameObject* copy = engine::Object::Instantiate(templ, templ->transform()->parent());
        auto* row = copy ? copy->GetComponent<PB_Bg_Reward_ItemSAComponent>() : nullptr;
        if (!row) continue;
        copy->SetActive(true);
        // Both callbacks are set before InitWithData, so the row has its handlers by the time it
        // receives its level.
        row->onClaimFree = [this](int key) { ClaimFree(key); };
        row->onClaimToken = [this](int key) { ClaimToken(key); };
        row->InitWithData(level, k, PvpPass::IsReached(level, Wins()));
        mPassItemList_.emplace_back(row);
    }
}

void UI_PvpBattlePass::RefreshUI() {
    GameRunningData* m = LiveRunningData();
    if (!m) return;
    const int first = PvpPass::FirstClaimable(*m, Wins());
    // Only the first claimable level found is kept. Claiming it later moves the claim-all button's
    // state but not this index.
    if (first >= 0 && mAutoScrollIndex < 0) mAutoScrollIndex = first;
    UI_WindowBase::SetShown(Btn_ClaimAll, first >= 0);
    UI_WindowBase::SetShown(Btn_BuyToken, !m->mHasPvpPassToken_);
    UI_WindowBase::SetShown(Text_TMP_Holder, m->mHasPvpPassToken_);
}

void UI_PvpBattlePass::RefreshItemState() {
    for (const auto& row : mPassItemList_)
        if (row) row->RefreshState();
}

void UI_PvpBattlePass::Save() {
    if (GameManager* gm = LiveGameManager()) {
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
}

void UI_PvpBattlePass::ClaimAll() {
    GameRunningData* m = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (!m || !gm) return;
    std::vector<std::shared_ptr<BaseItemData>> items;
    // A level can give two items, token award first. Without the token only the free award is
    // taken and the token award stays unmarked, so it can still be claimed after a purchase.
    for (const auto& [k, level] : m->mPvpBattlePassDic_) {
        if (!PvpPass::IsReached(level, Wins())) continue;
        if (m->mHasPvpPassToken_ && level.mTokenAward_ && !PvpPass::TokenClaimed(*m, k)) {
            if (auto item = Make(*m, *level.mTokenAward_)) items.push_back(item);
            PvpPass::SetTokenClaimed(*m, k);
        }
        if (level.mNormalAward_ && !PvpPass::NormalClaimed(*m, k)) {
            if (auto item = Make(*m, *level.mNormalAward_)) items.push_back(item);
            PvpPass::SetNormalClaimed(*m, k);
        }
    }
    // Nothing to grant means no save, no refresh and no reward pop-up.
    if (items.empty()) return;
    Save();
    RefreshUI();
    RefreshItemState();
    gm->GrantItems(items, kClaimAllReason, true);
}

void UI_PvpBattlePass::ClaimFree(int level) {
    GameRunningData* m = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const PvpBattlePass* pass = LevelOf(m, level);
    if (!gm || !pass || !pass->mNormalAward_) return;
    // The tap carries only a key, so reached and unclaimed are tested here rather than taken from
    // the row's look.
    if (!PvpPass::IsReached(*pass, Wins()) || PvpPass::NormalClaimed(*m, level)) return;
    PvpPass::SetNormalClaimed(*m, level);
    Save();
    // The rows are refreshed directly because this window's handler for the event below runs
    // RefreshUI, which leaves them alone.
    RefreshItemState();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kUI_PvpBattlePass_RefreshUI);
    if (auto item = Make(*m, *pass->mNormalAward_)) gm->GrantItems({item}, kClaimReason, true);
    gm->CheckShowTokenBuy(UI_Manager::GetInstance()
                              ? UI_Manager::GetInstance()->GetWindow<engine::GameObject>(WindowNames::kUI_GotItem)
                              : nullptr);
}

// True when no level still has an unclaimed free award, except that exactly two claimed awards
// give false. With five levels, one of them without a free award, four claims give 4 + 1 >= 5 and
// true; three claims give 4 and false.
bool UI_PvpBattlePass::LastChance(const GameRunningData& m) {
    int claimed = 0, withoutFree = 0;
    for (const auto& [k, level] : m.mPvpBattlePassDic_) {
        if (!level.mNormalAward_)
            ++withoutFree;
        else if (PvpPass::NormalClaimed(m, k))
            ++claimed;
    }
    return claimed != 2 && claimed + withoutFree >= static_cast<int>(m.mPvpBattlePassDic_.size());
}

void UI_PvpBattlePass::ClaimToken(int level) {
    GameRunningData* m = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const PvpBattlePass* pass = LevelOf(m, level);
    if (!gm || !pass || !pass->mTokenAward_) return;
    // This comes before the reached test, so a player without the token gets the purchase offer
    // for any level that has a token award, reached or not. Nothing is marked on this path.
    if (!m->mHasPvpPassToken_) {
        if (auto* offer = WindowLink<IUI_TokenBuy_Popup>(gm->CreatePopUp(WindowNames::kUI_TokenBuy_Popup), kWindowName,
                                                         "UI_TokenBuy_Popup.SetmLastTag"))
            offer->SetmLastTag(LastChance(*m));
        return;
    }
    if (!PvpPass::IsReached(*pass, Wins()) || PvpPass::TokenClaimed(*m, level)) return;
    PvpPass::SetTokenClaimed(*m, level);
    Save();
    RefreshItemState();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kUI_PvpBattlePass_RefreshUI);
    if (auto item = Make(*m, *pass->mTokenAward_)) gm->GrantItems({item}, kClaimReason, true);
}

// Only starts the payment, and does nothing for a holder or without charge info. The window reacts
// to the outcome in OnPaymentResult.
void UI_PvpBattlePass::BuyToken() {
    GameRunningData* m = LiveRunningData();
    if (!m || m->mHasPvpPassToken_ || !mChargeInfo) return;
    OfferPayment::Pay(mChargeInfo->payID, BackEnd::NewPaymentItems());
}

void UI_PvpBattlePass::CloseWindow() {
    // The back button and the back key both lead here; the flag keeps a second call from removing
    // the window and asking for the ad again.
    if (mClosed_) return;
    mClosed_ = true;
    RefuseClicksUntilDestroyed();
    // The rows give back their particles while they still exist, before the window is removed.
    for (const auto& row : mPassItemList_)
        if (row) row->ReturnTokenParticle();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->InvokeRefreshEvent("", RefreshGroups::kPvpMenu_RefreshPassTips);
        ui->RemoveWindowByName(WidgetSupport::kPopUp, kWindowName, true);
    }
    AdvertisementHelper::ShowInterBattlePass();
}

void UI_PvpBattlePass::OnDestroy() {
    // Tested first so that teardown does not ask for a manager that is already gone.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_PvpBattlePass_Generated::OnDestroy();
}

void UI_PvpBattlePass::Reflect(engine::TypeBuilder<UI_PvpBattlePass>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpBattlePass);

}  // namespace game
