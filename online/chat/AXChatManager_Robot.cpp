// The robot opponent: its profile, its loadout and its simulated match.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/ChatControllerAccess.h"
#include "platform/engine/Log.h"
#include "ui/widgets/FlagSpritePath.h"

#include <algorithm>
#include <array>
#include <exception>

namespace game {

namespace {

using chat_detail::Rows;

using Kind = PvpRobbotType;

constexpr int kMinLevel = 10;
constexpr int kMaxLevel = 99;
// Lies above kMaxLevel on purpose of use: GetRandomPlayerLevel returns eCrazy levels before its
// clamp.
constexpr int kCrazyLevel = 100;
// Equals the value of eDiamond100, so the comparison in InsertPvpRobot is true for the coin stakes
// and also for eNormal.
constexpr int kGiftTypeDiamond = 4;
// Rows of table 55 that list equipment, by slot kind: weapons, armors, microchips, wingmen, skill equipment.
constexpr std::array<int, 5> kLoadoutRows = {0, 1, 2, 3, 5};

// Ticks per wave for the eEasy and eHard robots, by the own wave's band of five.
struct Band {
    // Both ends of each range can be drawn. RobotWaveStep multiplies the drawn number by
    // mPvpTimeRate_.
    int easyLo, easyHi, hardLo, hardHi;
};
constexpr Band kBands[] = {{6, 9, 6, 9},     {10, 17, 8, 13},  {18, 27, 14, 24},    {28, 39, 23, 34},
                           {40, 69, 30, 46}, {60, 99, 50, 71}, {100, 149, 72, 119}, {120, 199, 120, 179}};

const Band& BandOf(int wave) {
    // Also catches negative waves, which could otherwise produce a negative index below.
    if (wave <= 5) return kBands[0];
    // Waves 6 to 10 give band 1 and 11 to 15 give band 2. From wave 36 on the last band applies:
    // wave 50 would give 9 and is cut to 7.
    const int band = std::min((wave - 1) / 5, 7);
    return kBands[band];
}

// A multiple of the period, zero and negative multiples included.
bool OnPeriod(int t, int period) {
    // The zero test comes first because a remainder by zero is undefined; a time rate of 0
    // therefore switches the HP rolls off.
    return period != 0 && t % period == 0;
}

}  // namespace

// Without a draw source each result is the low end, which makes the robot fully predictable.
int AXChatManager::DrawRange(int lo, int hi) const {
    return mDraw_ ? mDraw_(lo, hi) : lo;
}

int AXChatManager::WeightedRoll(std::initializer_list<int> weights) const {
    const int r = DrawRange(0, 99);
    int sum = 0, index = 0;
    for (const int w : weights) {
        sum += w;
        // The comparison includes equality. For {20, 30, 50}, rolls 0 to 20 give index 0, 21 to 50
        // give 1 and 51 to 99 give 2.
        if (sum >= r) return index;
        ++index;
    }
    return static_cast<int>(weights.size()) - 1;
}

void AXChatManager::InsertPvpRobot() {
    mIsAddPvpRobbot_ = true;
    const std::uint64_t clock = mClockMs_ ? mClockMs_() : 0;
    // The kind has to be settled before the profile is drawn, because the plane, level and
    // equipment helpers all read it. An odd clock gives eEasy and an even one, or no clock, gives
    // eHard.
    mPvpRobbotType_ = clock % 2 == 1 ? Kind::eEasy : Kind::eHard;
    if (GameManager* gm = LiveGameManager();
        gm && gm->IsUseLimitRobbot(static_cast<int>(mPvpFriendlyType_) < kGiftTypeDiamond))
        mPvpRobbotType_ = Kind::eCrazy;
    // The draws are separate statements so that their order is fixed; inside one argument list it
    // would be unspecified, and a scripted mDraw_ would feed the wrong fields. An empty avatar
    // table gives the range 0 to 0.
    const int avatar = DrawRange(0, std::max(0, Rows(VornGameDataId::GD_TYPE_Avatar) - 1));
    std::string name = GetRandomName();
    std::string country = GetRandomContury();
    const int vip = GetRandomVipOrMonthCardIndex();
    const int sex = GetRandomSex();
    const int plane = GetRandomPlayerPlaneIndex();
    const int level = GetRandomPlayerLevel();
    auto card = std::make_shared<PlayerInfo>(avatar, level, std::move(name), std::move(country), std::string());
    card->Init(vip, 0, 0, plane, 0, 0, sex, vip);
    card->mEquipedEquipmentDic_ = GetRandomEquipmentDic();
    mPvpRobbotPlayerInfo_ = std::move(card);
}

std::string AXChatManager::GetRandomName() const {
    const std::int64_t ticks = mLocalTicks_ ? mLocalTicks_() : 0;
    // Folds the tick count into 32 bits by XOR of its halves: 0x100000005 gives 5 ^ 1, hence
    // "Player4". The result is signed, so a name can contain a minus sign, and equal ticks give
    // equal names.
    const auto bits = static_cast<std::uint64_t>(ticks);
    const auto hash =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
    return "Player" + std::to_string(hash);
}

std::string AXChatManager::GetRandomContury() const {
    const std::vector<std::string>& codes = FlagCodes();
    if (codes.empty()) return std::string(kWorldFlagCode);
    return codes[static_cast<std::size_t>(DrawRange(0, static_cast<int>(codes.size()) - 1))];
}

int AXChatManager::GetRandomVipOrMonthCardIndex() const {
    return WeightedRoll({20, 30, 50});
}

int AXChatManager::GetRandomSex() const {
    return WeightedRoll({30, 60, 10});
}

int AXChatManager::GetRandomPlayerPlaneIndex() const {
    switch (mPvpRobbotType_) {
        case Kind::eCrazy:
            return DrawRange(10, 13);
        case Kind::eHard:
            // The first roll picks a pool and the second a plane within it; rolls 0 to 40 choose
            // planes 4 to 8.
            return WeightedRoll({40, 60}) == 0 ? DrawRange(4, 8) : DrawRange(9, 12);
        default: {
            const int pool = WeightedRoll({60, 30, 10});
            if (pool == 0) return DrawRange(0, 3);
            if (pool == 1) return DrawRange(4, 8);
            return DrawRange(9, 12);
        }
    }
}

int AXChatManager::GetRandomPlayerLevel() const {
    GameManager* gm = LiveGameManager();
    // Without a live game the rank counts as 0, and the final clamp then lifts eEasy and eHard
    // robots to level 10.
    const int r = gm && gm->GetRunningData() ? gm->GetRunningData()->mRankLevel_ : 0;
    int level = r;
    switch (mPvpRobbotType_) {
        case Kind::eCrazy:
            // The second branch gives 95 to 100, so it can also end at 100.
            return WeightedRoll({80, 20}) == 0 ? kCrazyLevel : kCrazyLevel - DrawRange(0, 5);
        case Kind::eHard:
            level = WeightedRoll({80, 20}) == 0 ? r + DrawRange(1, 5) : r + DrawRange(5, 8);
            break;
        default:
            level = WeightedRoll({90, 10}) == 0 ? r - DrawRange(1, 5) : r + DrawRange(1, 5);
            break;
    }
    // An eEasy robot facing rank 12 with a draw of 4 below it would be level 8 and is raised to
    // 10; an eHard one near the top stops at 99.
    return std::clamp(level, kMinLevel, kMaxLevel);
}

// The result is a step, not a QualityType. GetRandomEquipmentDic reads it per kind: step 1 means
// purple or orange for eHard but red for eCrazy.
int AXChatManager::GetRandomEquipmentQuality() const {
    switch (mPvpRobbotType_) {
        case Kind::eHard:
            return WeightedRoll({50, 50});
        case Kind::eCrazy:
            return WeightedRoll({20, 80});
        default:
            return WeightedRoll({70, 29, 1});
    }
}

std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>> AXChatManager::GetRandomEquipmentDic() const {
    using Q = QualityType;
    const int step = GetRandomEquipmentQuality();
    std::vector<Q> accepted;
    switch (mPvpRobbotType_) {
        case Kind::eHard:
            accepted = step == 0 ? std::vector<Q>{Q::eBlue, Q::ePurple} : std::vector<Q>{Q::ePurple, Q::eOrange};
            break;
        case Kind::eCrazy:
            accepted = {step == 0 ? Q::eOrange : Q::eRed};
            break;
        default:
            accepted = step == 0   ? std::vector<Q>{Q::eGreen, Q::eBlue}
                       : step == 1 ? std::vector<Q>{Q::eBlue, Q::ePurple}
                                   : std::vector<Q>{Q::ePurple, Q::eOrange};
            break;
    }
    // Indexed by position in kLoadoutRows, not by table row, so skill equipment from row 5 is list
    // 4.
    std::array<std::vector<std::shared_ptr<BaseEquipmentData>>, kLoadoutRows.size()> candidates;
    try {
        const KeshGameData kesh = BaseItemData::GetKeshData();
        const int rows = kesh.GetGameDataCount(GameDataId::GD_TYPE_IllustratedBook);
        for (std::size_t k = 0; k < kLoadoutRows.size(); ++k) {
            if (kLoadoutRows[k] >= rows) continue;
            ForEachLink(kesh, GameDataId::GD_TYPE_IllustratedBook, kLoadoutRows[k],
                        [&](int table, int row, const std::vector<int>&) {
                            auto item = BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row);
                            if (!item) return;
                            // The level is drawn before the quality test, so rejected items use up
                            // a draw too. The inner max keeps the range valid when an item's top
                            // level is below 1.
                            item->mLv_ = DrawRange(1, std::max(1, item->mLvUpMaxLvVal_));
                            if (std::find(accepted.begin(), accepted.end(), item->mQualityType_) != accepted.end())
                                candidates[k].push_back(std::move(item));
                        });
        }
    } catch (const std::exception& e) {
        // A failed read is not fatal: candidates gathered before the exception are still used
        // below.
        engine::Log::Warning(std::string("AXChatManager: no robot loadout: ") + e.what());
    }
    const auto pick = [&](std::size_t kind) -> std::shared_ptr<BaseEquipmentData> {
        const auto& list = candidates[kind];
        if (list.empty()) return nullptr;
        return list[static_cast<std::size_t>(DrawRange(0, static_cast<int>(list.size()) - 1))];
    };
    std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>> dic;
    // Left and right slots draw from the same list, so both may receive the same shared item, and
    // a change made through one slot then shows in the other.
    const std::pair<EquipGoodPos, std::size_t> slots[] = {
        {EquipGoodPos::eWeapon, 0},         {EquipGoodPos::eArmor, 1},       {EquipGoodPos::eLeftMicrochip, 2},
        {EquipGoodPos::eRightMicrochip, 2}, {EquipGoodPos::eLeftWingman, 3}, {EquipGoodPos::eRightWingman, 3}};
    // A kind without candidates leaves its slot out of the map instead of storing null.
    for (const auto& [slot, kind] : slots)
        if (auto item = pick(kind)) dic[slot] = std::move(item);
    // Robots carry no skill equipment: the draw is made, no slot is filled.
    (void)pick(4);
    return dic;
}

// ---- the simulated match ----

void AXChatManager::GetRobbotPvpInfo() {
    mRobbotPvpInfo_.mName = mPvpRobbotPlayerInfo_ ? mPvpRobbotPlayerInfo_->mNameStr_ : std::string();
    // Points into the table, so the steps must finish before SetPvpInfo, which may append the
    // robot's record and move the others. Without an own record the steps do nothing, yet the
    // robot's record is still stored.
    const PvpInfo* self = FindPvpInfo(SelfUuid());
    // The wave moves first because the skill step acts only when it sees a wave it has not handled
    // yet.
    RobotWaveStep(self);
    RobotHpStep(self);
    RobotSkillStep(self);
    CompareAtkSkillList(mRobbotPvpInfo_.mUseAtkSkillList_);
    mRobbotPvpInfo_.mTalkTag_ = 0;
    // A loss can take HP below 0, for example from 100 to -20, and DoPvpLogic's test for exactly 0
    // would miss that. The tag 2 reports the robot's defeat in either case.
    mRobbotPvpInfo_.mOverTag_ = mRobbotPvpInfo_.mPlayerHp_ < 1 ? 2 : 0;
    SetPvpInfo(kRobotUuid, mRobbotPvpInfo_);
}

// Runs one step alone. GetRobbotPvpInfo calls the private steps directly, sharing a single lookup
// of the own record.
void AXChatManager::SetPvpRobbotWave() {
    RobotWaveStep(FindPvpInfo(SelfUuid()));
}

void AXChatManager::RobotWaveStep(const PvpInfo* s) {
    if (!s) return;
    const int a = s->mCurWave_;
    int d = 0;
    if (mPvpRobbotType_ == Kind::eCrazy) {
        d = a <= 5 ? DrawRange(3, 6) : DrawRange(6, 10);
    } else {
        // The pace follows the own player's wave, not the robot's, so the robot slows down as the
        // player gets further.
        const Band& band = BandOf(a);
        d = mPvpRobbotType_ == Kind::eHard ? DrawRange(band.hardLo, band.hardHi) : DrawRange(band.easyLo, band.easyHi);
    }
    // The limit is drawn anew on each call. For an eEasy robot in the first band at rate 4 it lies
    // between 24 and 36, so a wave can come once the counter reaches 24 and must come by 36.
    if (mPvpRobbotWaveTime_ < d * mPvpTimeRate_) {
        ++mPvpRobbotWaveTime_;
    } else {
        ++mRobbotPvpInfo_.mCurWave_;
        mPvpRobbotWaveTime_ = 0;
    }
}

void AXChatManager::SetPvpRobbotHp() {
    RobotHpStep(FindPvpInfo(SelfUuid()));
}

void AXChatManager::RobotHpStep(const PvpInfo* s) {
    if (!s) return;
    const int t = mPvpRobbotHpTime_;
    const int maxHp = static_cast<int>(mRobbotPvpInfo_.mMaxPlayerHp_);
    const bool attacked = !s->mUseAtkSkillList_.empty();
    if (mPvpRobbotType_ == Kind::eCrazy) {
        if (OnPeriod(t, 8 * mPvpTimeRate_)) {
            const int r = DrawRange(0, 99);
            // Whole-number shares of the maximum, as the simulation has always counted them.
            const int floorHp = maxHp * 30 / 100;
            const int loss = maxHp * 15 / 100;
            // The floor is tested before the loss. From 1000 the robot drops by 150 down to 400,
            // then to 250, and stays there, so this branch never brings it to 0.
            if (r <= 20 && mRobbotPvpInfo_.mPlayerHp_ > static_cast<float>(floorHp))
                mRobbotPvpInfo_.mPlayerHp_ -= static_cast<float>(loss);
        }
    } else if (OnPeriod(t, (attacked ? 10 : 5) * mPvpTimeRate_)) {
        const int r = DrawRange(0, 99);
        const bool hard = mPvpRobbotType_ == Kind::eHard;
        // An own record with attack skills halves how often the robot rolls, 40 calls apart
        // instead of 20 at rate 4, but raises the chance. Equality counts, so 30 means 31 rolls in
        // 100.
        const int threshold = hard ? (attacked ? 10 : 4) : (attacked ? 30 : 8);
        if (r <= threshold) {
            const int d = DrawRange(10, 15);
            // A draw of 12 on a maximum of 1000 costs 120. There is no floor here, so these robots
            // can be defeated.
            const int loss = d * maxHp / 100;
            mRobbotPvpInfo_.mPlayerHp_ -= static_cast<float>(loss);
        }
    }
    ++mPvpRobbotHpTime_;
}

void AXChatManager::SetPvpRobbotSelfAndAtkSkill() {
    RobotSkillStep(FindPvpInfo(SelfUuid()));
}

void AXChatManager::RobotSkillStep(const PvpInfo* s) {
    if (!s) return;
    // Acts once per new robot wave, however many calls fall within that wave.
    if (mPvpRobbotCurWave_ >= mRobbotPvpInfo_.mCurWave_) return;
    mPvpRobbotCurWave_ = mRobbotPvpInfo_.mCurWave_;
    const int c = DrawRange(0, 99);
    int chance = 0;
    switch (mPvpRobbotType_) {
        case Kind::eEasy:
            chance = 20;
            break;
        case Kind::eHard:
            chance = 50;
            break;
        case Kind::eCrazy:
            chance = 60;
            break;
        default:
            break;
    }
    // A robot holding five own skills takes only attack skills from then on. Before that it needs
    // the own player past wave 3 and a roll within the chance; otherwise it gains an own skill.
    if (mRobbotPvpInfo_.mCurGetSkillList_.size() > 4 || (s->mCurWave_ > 3 && c <= chance)) {
        mRobbotPvpInfo_.mUseAtkSkillList_.push_back(
            DrawRange(0, std::max(0, Rows(VornGameDataId::GD_TYPE_InteractSkill) - 1)));
    } else {
        GameManager* gm = LiveGameManager();
        const int skill = gm && gm->GetRunningData() ? gm->GetRunningData()->GetRandomPvpSkillIndex() : -1;
        mRobbotPvpInfo_.mCurGetSkillList_.push_back(std::to_string(skill));
    }
}

}  // namespace game
