/*
 * Settles a finished PvP match and then plays its result screen. OnInit does the settling first:
 * MoveLadder changes points and wins, GrantPrize pays the stake's prize, and both clear the match
 * state they used on the chat manager. The rest is display, run as a chain: the opening banner
 * ends in SkeloOver, which loops a second animation and starts DelaySkelo, which waits for the
 * wave count, shows win or loss and calls OnInitRewardItem. The waits use real time because the
 * game is paused underneath.
 */
#include "screens/social/UI_PvpEnd.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/ItemDataView.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/IPvpMatchService.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/ItemNormal.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpEnd;
constexpr const char* kPrizeReason = "gem_PvpWin2";

engine::SkeletonGraphic* Skeleton(const engine::Ref<engine::GameObject>& go) {
    auto* s = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
    // Initialised on demand, because the callers need the animation state right away.
    if (s && !s->IsInitialized()) s->Initialize();
    // The battle is paused under the window.
    if (s) s->unscaledTime = true;
    return s;
}

void Play(const engine::Ref<engine::GameObject>& go, const char* animation, bool loop) {
    if (auto* s = Skeleton(go); s && s->animationState()) s->animationState()->SetAnimation(0, animation, loop);
}

}  // namespace

// Above 100 the step is the wave divided by 50, rounded up, which keeps the count to 50 steps or
// fewer. Wave 100 gives 1, wave 101 gives 150 / 50 = 3, and wave 250 gives 299 / 50 = 5.
int UI_PvpEnd::CountStep(int wave) {
    return wave > 100 ? (wave + 49) / 50 : 1;
}

// A match against a robot passes without asking the match service; any other needs the service to
// confirm this same outcome.
bool UI_PvpEnd::IsTrusted(const AXChatManager& chat, bool isWin) {
    return chat.mIsAddPvpRobbot_ || PvpMatchService().IsResultConfirmed(isWin);
}

void UI_PvpEnd::OnInit(bool isWin, std::vector<std::pair<std::string, PvpInfo>> infos) {
    // Set before the settling calls, since MoveLadder and GrantPrize both read it.
    mIsWin_ = isWin;
    GameManager* gm = LiveGameManager();
    AXChatManager* chat = AXChatManager::GetInstance();
    if (gm && chat) {
        const bool trusted = IsTrusted(*chat, isWin);
        if (!trusted)
            engine::Log::Warning("UI_PvpEnd: the match service did not confirm the result; no points, wins or prize");
        MoveLadder(*gm, *chat, trusted);
        GrantPrize(*gm, *chat, trusted);
    }
    UI_WindowBase::SetShown(Clearance_1p, false);
    UI_WindowBase::SetShown(Clearance_2p, false);
    const std::string self = chat ? chat->SelfUuid() : std::string();
    for (const auto& [uuid, info] : infos) {
        if (uuid == self) {
            mMaxWave_1p_ = info.mCurWave_;
            if (Text_PlayerID_1) Text_PlayerID_1->SetText(info.mName);
            // Hidden for now; DelaySkelo shows it together with the result.
            UI_WindowBase::SetShown(Icon_Ladder, false);
            if (Text_Ladder_Num) Text_Ladder_Num->SetText(std::string(isWin ? "+" : "-") + std::to_string(kLadderStep));
            StartCoroutine(CountUp(mMaxWave_1p_, Text_TMP_WaveNum_1p));
        } else {
            mMaxWave_2p_ = info.mCurWave_;
            if (Text_TMP_WaveNum_2p) Text_TMP_WaveNum_2p->SetText(std::to_string(mMaxWave_2p_));
            if (Text_PlayerID_2) Text_PlayerID_2->SetText(info.mName);
            StartCoroutine(CountUp(mMaxWave_2p_, Text_TMP_WaveNum_2p));
        }
    }
    // Taken from the winner's wave and set before the banner starts, because without a skeleton
    // SkeloOver runs immediately and its coroutine waits for this time.
    mSkeloTime_ = static_cast<float>(isWin ? mMaxWave_1p_ : mMaxWave_2p_) * kCountStepSeconds;
    if (auto* s = Skeleton(Skelo_pvpend); s && s->animationState()) {
        s->animationState()->SetAnimation(0, "gameover_1", false);
        mBannerDone_ = s->animationState()->Complete.Subscribe([this](engine::TrackEntry*) { SkeloOver(); });
    } else {
        // With no animation there is no Complete event to wait for, so the chain is started by
        // hand; otherwise the result would not appear.
        SkeloOver();
    }
    if (Btn_Ok)
        Btn_Ok->onClick().AddListener([this] {
            Btn_Ok->SetInteractable(false);
            RefuseClicksUntilDestroyed();
            ExitAndBackToMainMenu();
        });
    RegisterBackKey([this] {
        // The back key works only once the OK button is visible, so it cannot cut the sequence
        // short before then.
        if (!Btn_Ok || !Btn_Ok->gameObject()->activeInHierarchy()) return;
        RefuseClicksUntilDestroyed();
        ExitAndBackToMainMenu();
    });
}

// Points move only in 1v1, and only for a confirmed result: a win adds kLadderStep and one win, a
// loss takes kLadderStep away. Other modes hide the ladder number. The mode is reset at the end,
// so a second call would change no points.
void UI_PvpEnd::MoveLadder(GameManager& gm, AXChatManager& chat, bool trusted) {
    if (chat.mPvpModeType_ == PvpModeType::e1v1) {
        if (trusted && mIsWin_) {
            gm.AddPvpRankScore(kLadderStep);
            gm.AddPvpWins();
        } else if (trusted) {
            gm.ReducePvpRankScore(kLadderStep);
        }
    } else {
        UI_WindowBase::SetShown(Text_Ladder_Num, false);
    }
    chat.mPvpModeType_ = PvpModeType::eNormal;
}

void UI_PvpEnd::GrantPrize(GameManager& gm, AXChatManager& chat, bool trusted) {
    // Type and stake are read before the resets below, which run ahead of the early returns so
    // that a loss or an unconfirmed result clears them too.
    const PvpFriendlyType type = chat.mPvpFriendlyType_;
    const bool paid = chat.mPaidPvpStake_ == type;
    // The match is over either way: the stake can be neither refunded nor paid out again.
    chat.mPvpFriendlyType_ = PvpFriendlyType::eNormal;
    chat.mPaidPvpStake_ = PvpFriendlyType::eNormal;
    const AXChatManager::PvpStake stake = AXChatManager::StakeOf(type);
    if (!mIsWin_ || !trusted || stake.amount <= 0) return;
    // A prize needs the recorded stake to match the friendly type; a mismatch is logged and pays
    // nothing.
    if (!paid) {
        engine::Log::Warning(
            fmt::format("UI_PvpEnd: friendly type {} without its recorded stake; no prize", static_cast<int>(type)));
        return;
    }
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    const int prize = AXChatManager::PrizeOf(type);
    const bool gold = stake.currency == ItemType::eGold;
    model->ChangeGoldOrDiamondWithEventName(stake.currency, prize, false, kPrizeReason);
    // Only a win against a robot touches the pool, with the prize negated, in the currency of the
    // stake.
    if (chat.mIsAddPvpRobbot_) {
        if (gold)
            gm.SetPvpCoinPool(-prize);
        else
            gm.SetPvpDiamondPool(-prize);
    }
    gm.GoodsChangeByTypeDoDot(static_cast<int>(stake.currency), gold ? "get_gold_pvp" : "get_diamond_pvp", prize,
                              false);
    // Stored only after the grant, so OnInitRewardItem shows a prize that was really given.
    mPrize_ = prize;
    mPrizeCurrency_ = stake.currency;
}

engine::Routine UI_PvpEnd::CountUp(int wave, engine::Ref<engine::Text> label) {
    const int step = CountStep(wave);
    int current = 0;
    while (current < wave) {
        if (GameManager* gm = LiveGameManager()) gm->PlaySound(kCountSound);
        // Clamped so the last step lands on the wave itself: 101 counts 3, 6, up to 99, then 101.
        // A wave of 0 skips the loop and leaves the label as it was.
        current = std::min(current + step, wave);
        if (label) label->SetText(std::to_string(current));
        co_await engine::WaitForSecondsRealtime(kCountStepSeconds);
    }
}

void UI_PvpEnd::SkeloOver() {
    // Dropped before the looping animation starts; its Complete event fires on each loop and would
    // otherwise lead back here every time.
    mBannerDone_ = {};
    Play(Skelo_pvpend, "gameover_4", true);
    StartCoroutine(DelaySkelo());
}

engine::Routine UI_PvpEnd::DelaySkelo() {
    co_await engine::WaitForSecondsRealtime(mSkeloTime_);
    Play(Skelo_pvpend, mIsWin_ ? "gameover_3" : "gameover_2", false);
    if (Skelo_pvpend)
        if (engine::Transform* fx = ScreenControls::Find<engine::Transform>(Skelo_pvpend->transform(), "FX_baodian"))
            UI_WindowBase::SetShown(fx, false);
    const auto clearance = [](const engine::Ref<engine::GameObject>& holder,
                              const engine::Ref<engine::GameObject>& skelo) {
        UI_WindowBase::SetShown(holder, true);
        Play(skelo, "show", false);
        // Queued behind "show" on the same track, so the loop begins when that animation has
        // finished.
        if (auto* s = Skeleton(skelo); s && s->animationState()) s->animationState()->AddAnimation(0, "js2", true, 0);
    };
    if (mIsWin_) clearance(Clearance_1p, SkeloClearance_1p);
    UI_WindowBase::SetShown(Icon_Ladder, true);
    if (!mIsWin_) clearance(Clearance_2p, SkeloClearance_2p);
    UI_WindowBase::SetShown(Bg_win, mIsWin_);
    UI_WindowBase::SetShown(Bg_Loss, !mIsWin_);
    UI_WindowBase::SetShown(Level_Normal, true);
    OnInitRewardItem();
}

void UI_PvpEnd::OnInitRewardItem() {
    // The prize itself was granted when the window opened; this only shows it.
    if (mPrize_ <= 0) return;
    UI_WindowBase::SetShown(Title, true);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || !Content_Nromal) return;
    auto item = std::dynamic_pointer_cast<ItemData>(
        model->CreateBaseItem(ItemTable::kItem, static_cast<int>(mPrizeCurrency_), mPrize_, 1, 0));
    // Covers a failed creation and an item that is not an ItemData; the prize then has no icon but
    // is already granted.
    if (!item) return;
    if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item))) {
        icon->transform()->SetParent(Content_Nromal->transform(), false);
        icon->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        icon->SetClickEnable(false);
    }
}

void UI_PvpEnd::ExitAndBackToMainMenu() {
    // The OK button and the back key share this exit, and the flag lets only the first call end
    // the game state.
    if (mIsExit_) return;
    mIsExit_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
    if (GameManager* gm = LiveGameManager()) {
        gm->SetmGameState_(GameState::eEndPlay);
        gm->ShowCurtain(false);
    }
}

void UI_PvpEnd::OnDestroy() {
    // The subscription's callback captures this, so it is released before the base class tears the
    // window down.
    mBannerDone_ = {};
    UI_PvpEnd_Generated::OnDestroy();
}

void UI_PvpEnd::Reflect(engine::TypeBuilder<UI_PvpEnd>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpEnd);

}  // namespace game
