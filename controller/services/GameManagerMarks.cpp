// Small services the screens call: the flags behind the menu's marks and gift pop-ups, the "new" marks of stage
// skills and what a stage unlocks, the items-obtained dialog and the video-or-ticket chooser, the account-switch
// entry, and the hangar upgrades kept for a backend that stays off.
#include "controller/GameManager.h"
#include "controller/links/IUI_Video_AdOrTickets.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/PlaneType.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/StageData.h"
#include "platform/engine/ProjectSettings.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

constexpr std::array<const char*, 4> kSwitchingChannels = {"taptap", "haoyou", "douyin", "gdt"};

// The list and the name are held by value, since the routine resumes after `delay`, when the
// caller's own copies may be gone.
engine::Routine ShowRewardsLater(std::vector<std::shared_ptr<BaseItemData>> rewards, float delay,
                                 std::string diamondEventName) {
    const engine::WaitForSeconds wait(delay);
    co_await wait;
    GameManager::ShowGotItemPop(rewards, diamondEventName);
}

}  // namespace

engine::GameObject* GameManager::ShowGotItemPop(const std::vector<std::shared_ptr<BaseItemData>>& data,
                                                const std::string& diamondEventName) {
    return OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, "PopUp", [&](UI_GotItem& dialog) {
        dialog.InitWithData(BaseItemView::Of(data), true, true, diamondEventName);
    });
}

void GameManager::WaitToShowRewards(std::vector<std::shared_ptr<BaseItemData>> rewards, float delay,
                                    std::string diamondEventName) {
    // An empty list starts no routine, so no empty dialog opens later.
    if (rewards.empty()) return;
    StartCoroutine(ShowRewardsLater(std::move(rewards), delay, std::move(diamondEventName)));
}

void GameManager::ShowOrHideMainMenu(bool show) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(show ? "show" : "hide", RefreshGroups::kShowOrHideMainMenu);
}

// `layer` works as a switch: 0 opens the chooser among the pop-ups, any other value on top of
// them.
void GameManager::PopRewardAdOrTicket(std::function<void(int mode, std::function<void()> action)> callback,
                                      std::function<void()> cancelCallback, int layer) {
    OpenWindow<IUI_Video_AdOrTickets>(WindowNames::kUI_Video_AdOrTickets, layer != 0 ? "TopMost" : "PopUp",
                                      [&](IUI_Video_AdOrTickets& chooser) {
                                          // The callbacks are captured by reference and moved out,
                                          // so this setup must run before `PopRewardAdOrTicket`
                                          // returns, and only once.
                                          chooser.RegisterCallback(std::move(callback), std::move(cancelCallback));
                                      });
}

void GameManager::MenuUnlock() {
    mGetTreasureKeyTag_ = true;
    mOpenTreasureBoxTag_ = true;
    mEquipMenuOpenTag_ = true;
    mActivityMenuOpenTag_ = true;
    mShopClickTipsTag_ = true;
}

// Opens once the achieved stage reaches `UL_EquipDismate`; without running data the answer is no.
bool GameManager::IsDismateEquipmentVaild() const {
    return mRunningData_ && mRunningData_->mAchieveStage_ >= UL_EquipDismate;
}

// A skill counts as new until `SetNewMarked` has put its data index into the set. Without running
// data or a current stage, the set alone decides.
bool GameManager::IsShowNewMark(const StageSkill& ss) const {
    const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
    // The first stage shows no marks.
    if (stage && stage->mIndex_ == 0) return false;
    return !mNewMarkedSkillIndexSet.count(ss.mDataIndex_);
}

// One new skill is enough; null entries are passed over, and an empty list shows no mark.
bool GameManager::IsShowNewMark(const std::vector<std::shared_ptr<StageSkill>>& ls) const {
    return std::any_of(ls.begin(), ls.end(), [this](const auto& ss) { return ss && IsShowNewMark(*ss); });
}

void GameManager::SetNewMarked(const std::vector<std::shared_ptr<StageSkill>>& ls) {
    for (const auto& ss : ls)
        if (ss) mNewMarkedSkillIndexSet.insert(ss->mDataIndex_);
}

// Walks the whole stage-upgrade table and returns the skills that this stage either unlocks or
// improves, in table order.
std::vector<std::shared_ptr<StageSkill>> GameManager::getUnluckStageSkills(int stageIndex) const {
    std::vector<std::shared_ptr<StageSkill>> skills;
    const KeshGameData kesh = GetKeshData();
    constexpr auto t = GameDataId::GD_TYPE_StageUpgrade;
    const int rows = kesh.GetGameDataCount(t);
    for (int r = 0; r < rows; ++r) {
        const int unlock = kesh.GetGameDataInt(t, r, GameDataId::GD_ID_StageUpgrade_UnlockStage_Int);
        const int improve = kesh.GetGameDataInt(t, r, GameDataId::GD_ID_StageUpgrade_ImprovedUnlockStage_Int);
        // A plain unlock wins over an improvement. For stage 12, a row with unlock 5 and improve
        // 12 is listed as improved, and a row with 12 in both is listed as a normal unlock. An
        // improve value of 0 means none, which keeps stage 0 from matching it.
        const bool improved = unlock != stageIndex && improve != 0 && improve == stageIndex;
        if (unlock != stageIndex && !improved) continue;
        auto skill = StageSkill::CreateStageSkill<StageSkill>(r);
        // A row without a skill object is left out, so the result can be shorter than the number
        // of matching rows.
        if (!skill) continue;
        skill->Init(ItemTable::kStageSkill, r, 0, 0);
        if (improved) skill->SetIsImproved(true);
        skills.push_back(std::move(skill));
    }
    return skills;
}

// Without running data, or when the packs hold no special gift, the answer is true as if the gift
// had been taken. Otherwise owning `PlaneComet` decides.
bool GameManager::IsGetFirstPayGift() const {
    const PaymentKAC* kacs = mRunningData_ ? mRunningData_->mPaymentKAC_.get() : nullptr;
    if (!kacs || !kacs->has_specialgift()) return true;
    return IsPlaneGot(static_cast<int>(PlaneType::PlaneComet));
}

// The section is only marked here; the flag reaches the save when marked sections are written.
void GameManager::SetIsHaveShowSpecialKAC(bool value) {
    mIsHaveShowSpecial = value;
    MarkSection(Section::SaveOtherInfo);
}

std::string GameManager::Country() {
    std::string country = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_COUNTRY);
    // "us" becomes "US". The character passes through `unsigned char` because `toupper` is
    // undefined for negative values.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return country;
}

// Two independent ways lead to yes: the app id equals the project setting "accountSwitchAppId", or
// the channel is one of `kSwitchingChannels`.
bool GameManager::ShowLoginSwitch() const {
    const std::string appId = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_APP_ID);
    const auto& raw = engine::ProjectSettings::raw();
    const auto setting = raw.find("accountSwitchAppId");
    // The order of the tests matters: the setting must exist and be a string before its text is
    // read.
    if (!appId.empty() && setting != raw.end() && setting->is_string() && setting->get<std::string>() == appId)
        return true;
    return std::find(kSwitchingChannels.begin(), kSwitchingChannels.end(), CHANNEL) != kSwitchingChannels.end();
}

// Starts a new tally for one plane. `PlaneUpgrade` adds to it, so this has to run first, or the
// sums of the previous plane go on.
void GameManager::InitPlaneUpgradeData(const std::shared_ptr<PlayerPlaneData>& data) {
    if (!USE_BACKEND) return;
    mUpgradePlane = data;
    mPlaneAddLevels = 0;
    mPlaneUpgradeCostGold = 0;
    mPlaneUpgradeCostMaterial = 0;
}

// One call stands for one level. Two calls with 100 and 150 gold leave 2 added levels and 250
// gold.
void GameManager::PlaneUpgrade(int golds, int mats) {
    if (!USE_BACKEND) return;
    ++mPlaneAddLevels;
    mPlaneUpgradeCostGold += golds;
    mPlaneUpgradeCostMaterial += mats;
}

// Unlike the plane's version, null is refused here, because the kind of the equipment is read
// below.
void GameManager::InitEqUpgradeData(const std::shared_ptr<BaseEquipmentData>& data) {
    if (!USE_BACKEND || !data) return;
    mUpgradeEq = data;
    mEqAddLevels = 0;
    mEqUpgradeCostGold = 0;
    mEqUpgradeCostMaterial = 0;
    // The material whose use `EqUpgrade` adds up depends on the kind of equipment; for instance, a
    // weapon is paid for with `eMaterialWeapon`.
    switch (data->mGoodType_) {
        case GoodType::eWeapon:
            mEqUpgradeCostMaterailTypeIndex = static_cast<int>(ItemType::eMaterialWeapon);
            break;
        case GoodType::eAmor:
            mEqUpgradeCostMaterailTypeIndex = static_cast<int>(ItemType::eMaterialAmor);
            break;
        case GoodType::eMicrochip:
            mEqUpgradeCostMaterailTypeIndex = static_cast<int>(ItemType::eMaterialChip);
            break;
        case GoodType::eWingman:
            mEqUpgradeCostMaterailTypeIndex = static_cast<int>(ItemType::eMaterialWingman);
            break;
        case GoodType::eSkillEq:
            mEqUpgradeCostMaterailTypeIndex = static_cast<int>(ItemType::eMaterialSkillEq);
            break;
        default:
            break;
    }
}

// Adds one level and its cost to the tally that `InitEqUpgradeData` started.
void GameManager::EqUpgrade(int golds, int mats) {
    if (!USE_BACKEND) return;
    ++mEqAddLevels;
    mEqUpgradeCostGold += golds;
    mEqUpgradeCostMaterial += mats;
}

}  // namespace game
