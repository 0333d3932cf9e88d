/*
 * Runs the wait for a PvP opponent, shows the opponent's card and starts the battle. OnInit or
 * OnInitByMatch sets the mode and arms mStartUpdate_; Update then drives WaitingTick, which ends
 * in an opponent, a robot or the back button. For a robot, ShowCard first sums the ability bonuses
 * into two maps and then derives the attack and life totals from them. WebSocketOpenEvent is a
 * separate path: it queues a delayed start on the game manager, where CostFee must succeed before
 * the game state changes. The mode and stake type are mirrored in AXChatManager, which outlasts
 * the window's own fields.
 */
#include "screens/social/UI_PvpMatch.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/links/EquipmentView.h"
#include "model/records/AvatarData.h"
#include "model/records/PlayerInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/ItemEquip.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpMatch;
constexpr int kPvpActivity = 11;
// Despite the name, a higher value makes the robot rarer: a draw of 20 finds nobody, a draw of 21
// brings the robot.
constexpr int kRobotChance = 20;  // draws up to this find nobody

}  // namespace

void UI_PvpMatch::Init() {
    UI_WindowBase::SetShown(Bg_PlayerInfo, false);
    // Opening the showroom here is paired with the Close in Leave.
    mStage.Open();
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] {
        // The back key follows the button: while Btn_Back is hidden, as it is once the card shows,
        // the key does nothing.
        if (Btn_Back && Btn_Back->gameObject()->activeSelf()) Leave();
    });
}

void UI_PvpMatch::Leave() {
    mStage.Close();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

// Stores the room's settings for the wait and the later start. The mode and friendly type also go
// to the chat manager, where WebSocketOpenEvent resets them if the stake can't be paid.
void UI_PvpMatch::OnInit(const std::string& roomId, PvpModeType type, PvpLevelDataType levelType,
                         PvpFriendlyType friendlyType, bool isCreateRoomMode, bool isEnterGame, bool isAddRobbot,
                         bool isChatPvp) {
    AXChatManager* chat = AXChatManager::GetInstance();
    mPvpModeType_ = type;
    mPvpLevelDataType_ = levelType;
    mPvpFriendlyType_ = friendlyType;
    if (chat) {
        chat->mPvpModeType_ = type;
        chat->mPvpFriendlyType_ = friendlyType;
    }
    if (Text_Room_Num) Text_Room_Num->SetText(roomId);
    if (isCreateRoomMode) {
        if (Text_Room_Num_1) Text_Room_Num_1->SetText(roomId);
        UI_WindowBase::SetShown(Bg_Room_Num_1, true);
    }
    // A window opened with isEnterGame set doesn't wait, so WaitingTick never runs from this call.
    mStartUpdate_ = !isEnterGame;
    mRoomId_ = roomId;
    mIsAddRobbot_ = isAddRobbot;
    mIsChatPvp_ = isChatPvp;
}

// Entry without a room: the room number is hidden and the wait starts at once. The robot flag
// isn't touched, so it stays false unless OnInit set it, and the time-out then only offers the
// back button.
void UI_PvpMatch::OnInitByMatch(PvpModeType type, PvpLevelDataType levelType) {
    mPvpModeType_ = type;
    if (AXChatManager* chat = AXChatManager::GetInstance()) chat->mPvpModeType_ = type;
    mPvpLevelDataType_ = levelType;
    UI_WindowBase::SetShown(Bg_Room_Num, false);
    mStartUpdate_ = true;
}

// Fills the list that WaitingTick watches; a 1v1 opponent counts as found once it holds two
// entries.
void UI_PvpMatch::SetMatchPlayerUUIDList(const std::vector<std::string>& uuids) {
    if (AXChatManager* chat = AXChatManager::GetInstance())
        for (const std::string& uuid : uuids) chat->AddPvpMatchPlayerUUIDToList(uuid);
}

void UI_PvpMatch::Update() {
    // The test uses the global frame count, so the first tick comes up to 60 frames after the wait
    // begins, and the length of a tick depends on the frame rate.
    if (engine::Time::frameCount() % kTickFrames == 0 && mStartUpdate_) WaitingTick();
}

// With the default limit of 25, the first 25 ticks look for an opponent and the 26th is the
// time-out. Modes other than e1v1 only let the clock run.
void UI_PvpMatch::WaitingTick() {
    AXChatManager* chat = AXChatManager::GetInstance();
    if (!chat) return;
    if (mWaitingTime_ < mMaxWaitingTime_) {
        ++mWaitingTime_;
        if (mPvpModeType_ != PvpModeType::e1v1 || chat->mPvpMatchPlayerList_.size() < 2) return;
        UI_WindowBase::SetShown(Text_Join_1, false);
        UI_WindowBase::SetShown(Text_Join_2, true);
        // Stopping the wait here keeps the next tick from handling the same opponent again.
        mStartUpdate_ = false;
        const std::string self = chat->SelfUuid();
        for (const std::string& uuid : chat->mPvpMatchPlayerList_)
            if (uuid != self) UpdatePlayerInfo(uuid, false);
        return;
    }
    // Without the robot the wait stays armed, so later ticks come back here and merely show the
    // button again; the player list is no longer read.
    if (!mIsAddRobbot_) {
        UI_WindowBase::SetShown(Btn_Back, true);
        return;
    }
    mStartUpdate_ = false;
    // Without a draw function the test is skipped and the robot comes every time.
    if (chat->mDraw_ && chat->mDraw_(0, 99) <= kRobotChance) {
        UI_WindowBase::SetShown(Btn_Back, true);
        return;
    }
    UI_WindowBase::SetShown(Text_Join_1, false);
    UI_WindowBase::SetShown(Text_Join_2, true);
    UpdatePlayerInfo({}, true);
}

void UI_PvpMatch::UpdatePlayerInfo(const std::string& uuid, bool isRobbot) {
    AXChatManager* chat = AXChatManager::GetInstance();
    if (!isRobbot || !chat) {
        // A real opponent's card has no source here.
        ShowLog("no card for the opponent " + uuid.substr(0, 6));
        return;
    }
    // The robot's record is read only after this call, and a missing one leaves the window as it
    // is.
    chat->InsertPvpRobot();
    if (chat->mPvpRobbotPlayerInfo_) ShowCard(*chat->mPvpRobbotPlayerInfo_);
}

void UI_PvpMatch::ShowCard(const PlayerInfo& p) {
    UI_WindowBase::SetShown(Btn_Back, false);
    UI_WindowBase::SetShown(Bg_GameMatch, false);
    UI_WindowBase::SetShown(Bg_Room_Num_1, false);
    UI_WindowBase::SetShown(Bg_PlayerInfo, true);
    // Both calls must come before AttackTotal and HpTotal, which read the maps they fill. The maps
    // are added to and not cleared, so a second card in the same window would count the bonuses
    // twice.
    InitExtraAB(p);
    InitPlaneAB(p);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (auto avatar = model ? model->GetAvatarDataByIndex(p.mIconIndex_) : nullptr) {
        engine::Ref<engine::Image> image = Avatar;
        // The callback holds its own reference to the image instead of the window, and checks it
        // because the sprite may arrive later.
        avatar->GetIcon([image](engine::Sprite* s) {
            if (image) image->SetSprite(s);
        });
        if (InputName) InputName->SetTextWithoutNotify(p.mNameStr_);
    }
    UI_WindowBase::SetShown(Icon_Chat_Gender_Male, p.mSexIndex_ == 0);
    UI_WindowBase::SetShown(Icon_Chat_Gender_Female, p.mSexIndex_ == 1);
    UI_WindowBase::SetShown(Icon_Chat_Gender_Private, p.mSexIndex_ == 2);
    // The level is stored from zero: mLevel_ 0 shows as 1.
    if (Text_Level) Text_Level->SetText(ScreenControls::FormatOne(Text_Level->text(), p.mLevel_ + 1));
    if (Country && !p.mCountryCode_.empty())
        if (auto flag = engine::Resources::Load<engine::Sprite>(FlagSpritePath(p.mCountryCode_)))
            Country->SetSprite(flag);
    if (Text_PersonalStatus) Text_PersonalStatus->SetText(p.mSignStr_);
    if (Text_Attack_Num) Text_Attack_Num->SetText(std::to_string(AttackTotal(p)));
    if (Text_Hp_Num) Text_Hp_Num->SetText(std::to_string(HpTotal(p)));
    RefreshPlaneModel(p);
    // The order must match the values of EquipGoodPos, since the loop turns index k into the slot:
    // k = 0 looks up the piece for WeaponPos, k = 7 the one for RightSkillEquipnPos.
    const engine::Ref<engine::GameObject> anchors[] = {WeaponPos,         ArmorPos,           LeftChipPos,
                                                       RightChipPos,      LeftWingmanPos,     RightWingmanPos,
                                                       LeftSkillEquipPos, RightSkillEquipnPos};
    for (int k = 0; k < 8; ++k) {
        auto it = p.mEquipedEquipmentDic_.find(static_cast<EquipGoodPos>(k));
        const auto& anchor = anchors[static_cast<std::size_t>(k)];
        if (it == p.mEquipedEquipmentDic_.end() || !it->second || !anchor) continue;
        ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(it->second));
        if (!icon) continue;
        icon->transform()->SetParent(anchor->transform(), false);
        icon->mEquipedPos = k;
        icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        icon->JustShowEquipment();
        // The list is what lets OnDestroy hand the icons back to their pool.
        mEquipedItemList.emplace_back(icon);
    }
}

void UI_PvpMatch::RefreshPlaneModel(const PlayerInfo& p) {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const auto plane = model->mAllPlaneDataDic_.find(p.mCurPlaneIndex_);
    if (plane == model->mAllPlaneDataDic_.end() || !plane->second || plane->second->mModelPath_.empty()) return;
    // The model is placed when the load finishes, so the holder is checked again then. An earlier
    // model is destroyed first, which leaves at most one opponent plane in the showroom.
    StartCoroutine(HangarStage::LoadModel(plane->second->mModelPath_, [this](engine::GameObject& prefab) {
        if (!mStage.mPlaneObj_Show) return;
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        mPlaneModel_ = HangarStage::PlaceModel(prefab, mStage.mPlaneObj_Show->transform(), false);
        HangarStage::PlayShowIdle(mPlaneModel_.get());
    }));
}

// ---- the card's totals ----

int UI_PvpMatch::GetTalentChangeVal(const PlayerInfo& p, TalentType t) {
    auto level = p.mTalentLvDic_.find(t);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (level == p.mTalentLvDic_.end() || level->second <= 0 || !model) return 0;
    auto talent = model->GetAllTalentData().find(t);
    if (talent == model->GetAllTalentData().end() || !talent->second) return 0;
    // Level 1 gives the base value alone and each further level adds one change: base 5, change 2
    // and level 3 give 5 + 2 * 2 = 9. A talent that is absent or at level 0 has already returned
    // 0.
    return talent->second->mBaseVal_ + (level->second - 1) * talent->second->mChangeVal_;
}

// Sums the extra skills of all worn pieces by kind. Two pieces with first values 5 and 8 of one
// kind give 13; the link index can't be added, so the first piece's is kept.
void UI_PvpMatch::InitExtraAB(const PlayerInfo& p) {
    for (const auto& [slot, piece] : p.mEquipedEquipmentDic_) {
        if (!piece) continue;
        for (const ExtraSkill& ab : piece->mExtraSkillList_) {
            const int key = static_cast<int>(ab.mABTtype_);
            auto it = extraABDic.find(key);
            if (it == extraABDic.end())
                extraABDic[key] = {ab.mBaseVal_, ab.mBaseVal2_, ab.mLinkIndex_};
            else
                it->second = {it->second[0] + ab.mBaseVal_, it->second[1] + ab.mBaseVal2_, it->second[2]};
        }
    }
}

int UI_PvpMatch::GetExtraAdditionChangeVal(ExtraSkillType kind) const {
    auto it = extraABDic.find(static_cast<int>(kind));
    return it == extraABDic.end() ? 0 : it->second[0];
}

// Collects the plane abilities that apply to this player. In the player's record the pair is the
// owned flag and the level. A plane that is owned but not flown still contributes, though only
// through abilities marked mEffectAllTag_; the current plane contributes every ability whose level
// it has reached.
void UI_PvpMatch::InitPlaneAB(const PlayerInfo& p) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    for (const auto& [index, plane] : model->GetAllPlaneDataDic()) {
        auto owned = p.mPlaneDataDic_.find(index);
        if (!plane || owned == p.mPlaneDataDic_.end() || !owned->second.first) continue;
        const int level = owned->second.second;
        for (const PlaneExtraAB& ab : plane->mABList_)
            if (level >= ab.mActiveLv_ && (ab.mEffectAllTag_ || plane->mDataIndex_ == p.mCurPlaneIndex_))
                mPlaneABDic_[ab.mType_] += ab.mABValue_;
    }
}

int UI_PvpMatch::GetPlaneAttributeVal(PlaneExtraABType kind) const {
    auto it = mPlaneABDic_.find(kind);
    return it == mPlaneABDic_.end() ? 0 : it->second;
}

// Works in a fixed order: pieces, flat talent, percentage, then the plane's own values, which the
// percentage therefore doesn't raise. For example, pieces of 200 and a talent of 10 make 210; 15
// percent adds ceil(31.5) = 32, so 242; a plane with base 100, change 5, level 3 and a flat
// ability of 20 brings it to 100 + 242 + 10 + 20 = 372.
int UI_PvpMatch::Total(const PlayerInfo& p, bool attack) const {
    const float bonus = static_cast<float>(GetTalentChangeVal(p, TalentType::eRiseEquipment)) * 0.01f;
    int a = 0;
    for (const auto& [slot, piece] : p.mEquipedEquipmentDic_) {
        if (!piece) continue;
        // Wingmen are left out of the attack total but still count towards life.
        if (attack && piece->mGoodType_ == GoodType::eWingman) continue;
        a += attack ? piece->GetAtkValue(bonus) : piece->GetHpValue(bonus);
    }
    a += GetTalentChangeVal(p, attack ? TalentType::eRiseAttack : TalentType::eRiseLife);
    const int percent = attack ? GetExtraAdditionChangeVal(ExtraSkillType::eExtraAttack) +
                                     GetPlaneAttributeVal(PlaneExtraABType::pabAttackPer)
                               : GetExtraAdditionChangeVal(ExtraSkillType::eExtraLife) +
                                     GetPlaneAttributeVal(PlaneExtraABType::pabHPPer);
    a += static_cast<int>(std::ceil(static_cast<float>(percent) * 0.01f * static_cast<float>(a)));
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    auto own = p.mPlaneDataDic_.find(p.mCurPlaneIndex_);
    // Without a record of the current plane the total is that of the equipment and talents alone.
    if (!model || own == p.mPlaneDataDic_.end()) return a;
    auto plane = model->GetAllPlaneDataDic().find(p.mCurPlaneIndex_);
    if (plane == model->GetAllPlaneDataDic().end() || !plane->second) return a;
    const PlayerPlaneData& d = *plane->second;
    const int level = own->second.second;
    return attack
               ? d.mAtkBaseVal_() + a + d.mAtkChangeVal_() * (level - 1) +
                     GetPlaneAttributeVal(PlaneExtraABType::pabAttack)
               : d.mHpBaseVal_() + a + d.mHpChangeVal_() * (level - 1) + GetPlaneAttributeVal(PlaneExtraABType::pabHP);
}

int UI_PvpMatch::AttackTotal(const PlayerInfo& p) const {
    return Total(p, true);
}

int UI_PvpMatch::HpTotal(const PlayerInfo& p) const {
    return Total(p, false);
}

// ---- the battle start and the stake ----

void UI_PvpMatch::WebSocketOpenEvent(bool success) {
    GameManager* gm = LiveGameManager();
    AXChatManager* chat = AXChatManager::GetInstance();
    if (!success || !gm || !chat || !gm->GetRunningData()) return;
    gm->SetCurrentActivityModeType(kPvpActivity, true);
    gm->GetRunningData()->SetCurrentPvpData(static_cast<int>(mPvpLevelDataType_));
    // Set before the delay and taken back in the delayed action if the stake can't be paid.
    chat->mIsPvpUpdate_ = true;
    // Values, not the window: the start outlives it.
    const PvpFriendlyType stake = mPvpFriendlyType_;
    const bool addRobot = mIsAddRobbot_;
    const bool chatPvp = mIsChatPvp_;
    gm->PushActionDelayGameSeconds(
        [stake, addRobot, chatPvp] {
            GameManager* g = LiveGameManager();
            AXChatManager* c = AXChatManager::GetInstance();
            if (!g || !c) return;
            // The stake is taken before the state changes, so no battle starts unpaid. On failure
            // the chat manager's mode and type go back to normal.
            if (!CostFee(*g, *c, stake, addRobot)) {
                c->mIsPvpUpdate_ = false;
                c->mPvpModeType_ = PvpModeType::eNormal;
                c->mPvpFriendlyType_ = PvpFriendlyType::eNormal;
                return;
            }
            g->mShowChatPvpMainUIByTag_ = chatPvp ? 0 : 1;
            g->SetmGameState_(GameState::eReadyPlay);
            g->ShowCurtain(false);
        },
        kStartSeconds);
}

// Checks the balance before anything is changed, so a refusal leaves the model and the chat
// manager untouched. A stake equal to the balance is accepted.
bool UI_PvpMatch::CostFee(GameManager& gm, AXChatManager& chat, PvpFriendlyType type, bool isAddRobbot) {
    const AXChatManager::PvpStake stake = AXChatManager::StakeOf(type);
    // A type without a stake is free: it succeeds without recording a paid stake or filling a
    // pool.
    if (stake.amount <= 0) return true;
    GameRunningData* model = gm.GetRunningData();
    if (!model) return false;
    const bool gold = stake.currency == ItemType::eGold;
    const int balance = gold ? model->GoldCount() : model->DiamondCount();
    if (balance < stake.amount) {
        engine::Log::Warning(fmt::format("UI_PvpMatch: the stake of {} is short ({} of {}); the match is called off",
                                         static_cast<int>(type), balance, stake.amount));
        gm.CreatePopUp(gold ? WindowNames::kUI_LackShop_Coin : WindowNames::kUI_LackShop_Gem);
        return false;
    }
    model->ConsumeStorageItem(stake.currency, stake.amount, true, "gem_Pvp");
    // Recorded only after the payment, so the field names a stake that was really taken.
    chat.mPaidPvpStake_ = type;
    if (isAddRobbot) {
        if (gold)
            gm.SetPvpCoinPool(stake.amount);
        else
            gm.SetPvpDiamondPool(stake.amount);
    }
    // The change is reported as a negative amount: a stake of 1000 gold goes out as -1000.
    gm.GoodsChangeByTypeDoDot(static_cast<int>(stake.currency), gold ? "consume_gold_pvp" : "consume_diamond_pvp",
                              -stake.amount, false);
    return true;
}

void UI_PvpMatch::OnDestroy() {
    // The icons were borrowed from a pool, so they are stored back rather than destroyed. This
    // happens before the base class's own clean-up, while the window is still whole.
    for (auto& icon : mEquipedItemList)
        if (icon) icon->PoolStore();
    mEquipedItemList.clear();
    // The showroom outlives the window: its model goes with the window.
    if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
    UI_PvpMatch_Generated::OnDestroy();
}

void UI_PvpMatch::Reflect(engine::TypeBuilder<UI_PvpMatch>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpMatch);

}  // namespace game
