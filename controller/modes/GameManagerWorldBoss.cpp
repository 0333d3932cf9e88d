// The world boss: the battle's damage and the week's, the coins the damage drops, the planes lost, the end of a
// run, the best battle and the weekly change; and the shortened number texts of its screens.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

// A coin costs 5,000 damage until the battle's damage passes 1,000,000, and 50,000 after that.
constexpr std::int64_t kSmallStepUntil = 1'000'000;
constexpr std::int64_t kSmallStep = 5'000;
constexpr std::int64_t kLargeStep = 50'000;
constexpr int kWorldBossRank = 5;
constexpr float kCoinWait = 0.06f;
constexpr float kCoinOffsetX = 1.0f;

// Places one comma only, before the last three digits, so it suits texts of at most six digits.
// Numdispose passes no longer ones.
std::string WithComma(const std::string& digits) {
    if (digits.size() <= 3) return digits;
    return digits.substr(0, digits.size() - 3) + "," + digits.substr(digits.size() - 3);
}

}  // namespace

// Zero is a reset: it clears the battle's damage and leaves the week's total. Other values add to
// both.
void GameManager::AtkWorldBossDamage(std::int64_t v) {
    if (v == 0) {
        mAtkWorldBossDamage_ = 0;
        return;
    }
    mAtkWorldBossDamage_ += v;
    mAllAtkWorldBossDamage_ += v;
}

void GameManager::SetAllAtkWorldBossDamage(std::int64_t v) {
    mAllAtkWorldBossDamage_ = v;
    engine::Log::Info(fmt::format("###### WORLD BOSS ###### AllAtkWorldBossDamage:{0}", v));
}

void GameManager::SetTempWeekIndex(int w) {
    mTempWeekIndex_ = w;
    engine::Log::Info(fmt::format("###### WORLD BOSS ###### TempWeekIndex:{0}", w));
}

void GameManager::ResetWorldBossRankScore() {
    const auto it = mRunningData_->mExRankDataDic_.find(kWorldBossRank);
    if (it != mRunningData_->mExRankDataDic_.end()) it->second.mHighestScore_ = 0;
}

// The temp index holds the week last taken over. The same week again resets nothing but is still
// saved; another week clears the exchanges, the week's total and the rank score before the save.
// mTempAtkWorldBossDamage_ is left alone, so the best battle outlives the week.
void GameManager::SetWorldBossWeekIndex(int w) {
    mWeekIndex_ = w;
    if (w != mTempWeekIndex_) {
        SetTempWeekIndex(w);
        mSaveLink_->DropWorldBossConversionData(mArchiveData_.get());
        mRunningData_->InitWorldBossConversion();
        mAllAtkWorldBossDamage_ = 0;
        ResetWorldBossRankScore();
        engine::Log::Info(fmt::format("###### WORLD BOSS ###### WeekIndex:{0}", w));
    }
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

void GameManager::ApplyWorldBossDamage(engine::Behaviour* boss, std::int64_t damage) {
    AtkWorldBossDamage(damage);
    GetCoinByDamage(damage);
    // The hit is already in the total here, so one that lifts it from 1,000,000 to 1,005,000 is
    // priced at 50,000. At most one step is taken off per hit, and what is left over waits for the
    // next.
    const std::int64_t step = mAtkWorldBossDamage_ <= kSmallStepUntil ? kSmallStep : kLargeStep;
    if (mGetCoinByDamage_ > step - 1) {
        mGetCoinByDamage_ -= step;
        mBattleHooks_->DoDropWorldBossCoin(boss, 1);
    }
}

void GameManager::DoDropWorldBossCoin(engine::Behaviour* enemy, int count) {
    const engine::GameObject* go = enemy ? enemy->gameObject() : nullptr;
    if (!go) return;
    StartCoroutine(DoDropGoldLogic(count, go->transform()->position(), 1, kCoinWait, kCoinOffsetX));
}

void GameManager::ResetWorldBossData() {
    mAtkWorldBossDamage_ = 0;
    mDeadCount_ = 0;
    mGetCoinByDamage_ = 0;
}

// Equal damage is no new best. A new best moves the battle's damage over and zeroes it, so a
// second call returns false; otherwise the damage stays where it is.
bool GameManager::UpdateTempAtkWorldBossDamage() {
    if (mTempAtkWorldBossDamage_ >= mAtkWorldBossDamage_) return false;
    mTempAtkWorldBossDamage_ = mAtkWorldBossDamage_;
    mAtkWorldBossDamage_ = 0;
    return true;
}

std::string GameManager::Numdispose(const std::string& num) {
    static constexpr std::array<const char*, 8> kSuffixes{"K", "M", "B", "T", "aa", "ab", "ac", "ad"};
    const bool digits =
        std::all_of(num.begin(), num.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    if (!digits) {
        engine::Log::Warning("Numdispose: \"" + num + "\" is not a whole number, shown as it is");
        return num;
    }
    const std::size_t length = num.size();
    if (length < 4) return num;
    if (length < 6) return WithComma(num);
    // Six to eight digits give k = 0 and the suffix K, nine to eleven give M, and so on up to 29
    // digits.
    const std::size_t k = (length - 6) / 3;
    if (k >= kSuffixes.size()) {
        engine::Log::Warning(fmt::format("Numdispose: {} digits are beyond the suffixes, shown as they are", length));
        return num;
    }
    // The head keeps three to five digits, so stoi cannot overflow. Only the first digit cut off
    // decides the rounding: 1234567 has the head 1234 and then a 5, which gives 1,235K.
    const std::size_t headLength = length - 3 * k - 3;
    std::string head = num.substr(0, headLength);
    if (num[headLength] >= '5') head = std::to_string(std::stoi(head) + 1);
    return WithComma(head) + kSuffixes[k];
}

}  // namespace game
