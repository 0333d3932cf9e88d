// The PvP side of the manager: the participants' records, their text forms and the outcome rules.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/ChatControllerAccess.h"
#include "online/chat/PeerText.h"
#include "online/links/IUI_PvpEnd.h"
#include "persistence/config/Rankings.h"
#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

using chat_detail::Rows;

// ReadPvpInfo refuses a record that lacks one of these names, and PvpInfoToJson writes the same
// eight. A renamed or added key must be changed here, in that writer and in the reader's lookups
// together.
constexpr const char* kKeys[] = {"name",    "wave",   "hp", "maxHp", "GetSkillIdArray", "AttackSkillArray",
                                 "OverTag", "TalkTag"};
constexpr int kMaxSelfSkills = 5;
constexpr int kCountdownSteps = 180;
constexpr int kWaitingSteps = 40;
// A gap of this many waves between two living players ends the match in DoPvpLogic: 12 against 8
// is decided, 11 against 8 plays on.
constexpr int kWaveLead = 4;
constexpr int kLastWave = 41;
constexpr float kEndPauseSeconds = 0.6f;

// The whole piece must be one decimal int. "-3" gives -3 and "007" gives 7, while "", "+5", " 5",
// "12a" and a number too large for int all give nothing.
std::optional<int> Decimal(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// A JSON number as a 32-bit integer (fractions cut, out-of-range values clamped); nothing for a non-number.
std::optional<int> IntOf(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are capped before they become signed. A number above the long long range
        // would otherwise turn negative and clamp to the smallest int instead of the largest.
        const auto n = v.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                    v.get<std::uint64_t>(), std::numeric_limits<int>::max()))
                                              : v.get<long long>();
        return static_cast<int>(
            std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // A NaN would pass through the clamp unchanged, and converting it to int is undefined.
        if (!std::isfinite(d)) return std::nullopt;
        // Clamping happens while the value is still a double, because casting an out-of-range
        // double to int is undefined. The cast cuts toward zero, so 3.9 gives 3 and -3.9 gives -3.
        return static_cast<int>(
            std::clamp(d, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
    }
    return std::nullopt;
}

// The pieces of a peer's skill text that are rows of the table; the others are dropped with one line.
std::vector<std::string> CheckedSkills(std::string_view text, VornGameDataId table, const std::string& uuid,
                                       const char* key) {
    std::vector<std::string> kept;
    int dropped = 0;
    const int rows = Rows(table);
    for (const std::string& piece : AXChatManager::StringToStringArray(text)) {
        const auto row = Decimal(piece);
        // With 100 rows, "007|x|500" keeps "7" and counts two dropped pieces. Kept pieces are
        // rewritten from the parsed number, so the stored text has one plain form.
        if (row && *row >= 0 && *row < rows)
            kept.push_back(std::to_string(*row));
        else
            ++dropped;
    }
    if (dropped > 0)
        engine::Log::Warning(fmt::format("AXChatManager: {} of {}'s \"{}\" pieces are no table row; dropped", dropped,
                                         ShortPeerId(uuid), key));
    return kept;
}

}  // namespace

// Serves both as the robot record's initial value and as its reset value. RobotHpStep takes its
// losses as shares of this maximum, so 15 percent is 150 points.
PvpInfo AXChatManager::FreshRobotInfo() {
    PvpInfo info;
    info.mCurWave_ = 0;
    info.mPlayerHp_ = 1000;
    info.mMaxPlayerHp_ = 1000;
    return info;
}

// The own record is stored and looked up under this key, so it has to stay the same throughout a
// match. If it changed, DoPvpLogic would treat the record under the old key as another
// participant.
std::string AXChatManager::SelfUuid() const {
    return mSelfUuid_ ? mSelfUuid_() : std::string();
}

void AXChatManager::AddPvpMatchPlayerUUIDToList(const std::string& uuid) {
    if (std::find(mPvpMatchPlayerList_.begin(), mPvpMatchPlayerList_.end(), uuid) == mPvpMatchPlayerList_.end())
        mPvpMatchPlayerList_.push_back(uuid);
}

// Clears the per-match state. The mode, the friendly type and the paid stake are left as they are,
// so whoever settles the stake can still read it afterwards.
void AXChatManager::ClearSelfPvpInfo() {
    mPvpMatchPlayerList_.clear();
    mPvpPlayerInfoDic_.clear();
    mPvpSelfSkillIndexList_.clear();
    mPvpInteractionSkillIndexList_.clear();
    mPvpAtkSkillUseInfoDic_.clear();
    mIsStartCountDown_ = false;
    mPvpWaitingCountDownTime_ = kCountdownSteps;
    mIsPvpUpdate_ = false;
    mRandomSelfSkillIndex_ = -1;
    mRandomAtkSkillIndex_ = -1;
    if (GameManager* gm = LiveGameManager()) gm->ClearInteractionSkills();
    mIsAddPvpRobbot_ = false;
    mWaitingTime_ = kWaitingSteps;
    mBattleTalkTag_ = 0;
    mPvpRobbotType_ = PvpRobbotType::eNone;
    mPvpRobbotPlayerInfo_.reset();
    mPvpRobbotWaveTime_ = 0;
    // Zero is a multiple of every period, so the robot's first HP step after this reset already
    // rolls for a loss.
    mPvpRobbotHpTime_ = 0;
    mPvpRobbotCurWave_ = 0;
    mRobbotPvpInfo_ = FreshRobotInfo();
}

// ---- text forms ----

std::string AXChatManager::ListToString(const std::vector<int>& list) {
    // {3, 7} becomes "3|7" and an empty list becomes "", which StringToStringArray turns back into
    // no pieces.
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += '|';
        out += std::to_string(list[i]);
    }
    return out;
}

std::vector<std::string> AXChatManager::StringToStringArray(std::string_view str) {
    std::vector<std::string> out;
    // Without this return an empty text would yield one empty piece. Empty pieces inside a text
    // are kept: "3||4" gives "3", "" and "4".
    if (str.empty()) return out;
    std::size_t start = 0;
    for (std::size_t at; (at = str.find('|', start)) != std::string_view::npos; start = at + 1)
        out.emplace_back(str.substr(start, at - start));
    out.emplace_back(str.substr(start));
    return out;
}

std::vector<std::string> AXChatManager::ListToStringArray(const std::vector<int>& list) {
    return StringToStringArray(ListToString(list));
}

// Pieces that are no decimal int are left out without a message, so the result can be shorter than
// the input and positions need not match.
std::vector<int> AXChatManager::StringArrayToList(const std::vector<std::string>& strArray) {
    std::vector<int> out;
    out.reserve(strArray.size());
    for (const std::string& s : strArray)
        if (const auto v = Decimal(s)) out.push_back(*v);
    return out;
}

// ---- records ----

const PvpInfo* AXChatManager::FindPvpInfo(const std::string& uuid) const {
    // The returned pointer refers into the table itself. Clearing the table, or adding a new uuid
    // through SetPvpInfo, can leave it dangling, so use it before either happens.
    for (const auto& [key, info] : mPvpPlayerInfoDic_)
        if (key == uuid) return &info;
    return nullptr;
}

// A known uuid is overwritten in place and keeps its position; a new one goes to the end.
// DoPvpLogic walks the table in that order.
void AXChatManager::SetPvpInfo(const std::string& uuid, const PvpInfo& info) {
    for (auto& [key, stored] : mPvpPlayerInfoDic_)
        if (key == uuid) {
            stored = info;
            return;
        }
    mPvpPlayerInfoDic_.emplace_back(uuid, info);
}

// Returns a copy sorted by uuid, so the insertion order is lost and changes to the copy do not
// reach the table.
std::map<std::string, PvpInfo> AXChatManager::mPvpPlayerInfoDic() const {
    return {mPvpPlayerInfoDic_.begin(), mPvpPlayerInfoDic_.end()};
}

std::string AXChatManager::PvpInfoToJson(const PvpInfo& info) {
    // The ordered variant keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["name"] = info.mName;
    j["wave"] = info.mCurWave_;
    j["hp"] = static_cast<int>(info.mPlayerHp_);
    j["maxHp"] = static_cast<int>(info.mMaxPlayerHp_);
    j["GetSkillIdArray"] = ListToString(StringArrayToList(info.mCurGetSkillList_));
    j["AttackSkillArray"] = ListToString(info.mUseAtkSkillList_);
    j["OverTag"] = info.mOverTag_;
    j["TalkTag"] = info.mTalkTag_;
    // A damaged own name must not stop the record.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AXChatManager::GetSelfPvpInfo(bool isUpdate, int overTag) {
    GameManager* gm = LiveGameManager();
    PvpInfo own;
    // -1 stands for unknown HP while there is no live player. Zero would make DoPvpLogic count
    // this side as out.
    own.mPlayerHp_ = own.mMaxPlayerHp_ = -1;
    if (gm) {
        if (GameRunningData* model = gm->GetRunningData()) own.mName = Rankings::GetPlayerSelfInfo(*model).mNameStr_;
        own.mCurWave_ = gm->GetCurrentWaveIndex();
        if (gm->mPlayer_) {
            own.mPlayerHp_ = static_cast<float>(gm->mPlayer_->GetHp());
            own.mMaxPlayerHp_ = static_cast<float>(gm->mPlayer_->GetMaxHp());
        }
    }
    own.mCurGetSkillList_ = ListToStringArray(mPvpSelfSkillIndexList_);
    own.mUseAtkSkillList_ = mPvpInteractionSkillIndexList_;
    own.mOverTag_ = overTag;
    own.mTalkTag_ = mBattleTalkTag_;
    const std::string json = PvpInfoToJson(own);
    if (isUpdate) {
        // The talk tag is already copied into the record, so clearing it here lets one update
        // carry it. A call without isUpdate leaves it set, and the next record carries it again.
        mBattleTalkTag_ = 0;
        SetPvpInfo(SelfUuid(), own);
    }
    return json;
}

std::optional<PvpInfo> AXChatManager::ReadPvpInfo(const std::string& uuid, std::string_view jsonStr) {
    // The final false turns parse exceptions off; broken text comes back as a discarded value,
    // which the next test catches.
    const nlohmann::json j = nlohmann::json::parse(jsonStr.begin(), jsonStr.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning(
            fmt::format("AXChatManager: the record of {} is no JSON object; ignored", ShortPeerId(uuid)));
        return std::nullopt;
    }
    // All keys are checked before any is read, because the const operator[] used below has
    // undefined behaviour for a missing key.
    for (const char* key : kKeys)
        if (!j.contains(key)) {
            engine::Log::Warning(
                fmt::format("AXChatManager: the record of {} lacks \"{}\"; ignored", ShortPeerId(uuid), key));
            return std::nullopt;
        }
    const auto wave = IntOf(j["wave"]), hp = IntOf(j["hp"]), maxHp = IntOf(j["maxHp"]);
    const auto over = IntOf(j["OverTag"]), talk = IntOf(j["TalkTag"]);
    // The negated optionals test whether a number was there, not its value, so a wave, HP or tag
    // of 0 is accepted.
    if (!j["name"].is_string() || !j["GetSkillIdArray"].is_string() || !j["AttackSkillArray"].is_string() || !wave ||
        !hp || !maxHp || !over || !talk) {
        engine::Log::Warning(
            fmt::format("AXChatManager: the record of {} has a value of the wrong kind; ignored", ShortPeerId(uuid)));
        return std::nullopt;
    }
    PvpInfo info;
    info.mName = PlainPeerName(j["name"].get<std::string>());
    info.mCurWave_ = std::max(0, *wave);
    // HP is not raised to 0: a peer's -1 must stay distinct from 0, which means out.
    info.mPlayerHp_ = static_cast<float>(*hp);
    info.mMaxPlayerHp_ = static_cast<float>(*maxHp);
    info.mOverTag_ = *over;
    info.mTalkTag_ = (*talk >= 1 && *talk <= 3) ? *talk : 0;
    info.mCurGetSkillList_ = CheckedSkills(j["GetSkillIdArray"].get<std::string>(),
                                           VornGameDataId::GD_TYPE_StageUpgrade, uuid, "GetSkillIdArray");
    info.mUseAtkSkillList_ = StringArrayToList(CheckedSkills(
        j["AttackSkillArray"].get<std::string>(), VornGameDataId::GD_TYPE_InteractSkill, uuid, "AttackSkillArray"));
    return info;
}

// A refused record changes nothing, so the peer's previous record stays in force. An accepted one
// hands its new attack skills to the battle and then replaces the stored record.
bool AXChatManager::ParsePvpInfoJson(const std::string& uuid, const std::string& jsonStr) {
    std::optional<PvpInfo> info = ReadPvpInfo(uuid, jsonStr);
    if (!info) return false;
    CompareAtkSkillList(info->mUseAtkSkillList_);
    SetPvpInfo(uuid, *info);
    return true;
}

void AXChatManager::CompareAtkSkillList(const std::vector<int>& list) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Entries below this count are taken as already handed over, so a sender must repeat its whole
    // list and only append. With two applied, {4, 9, 1} passes on just the 1.
    const std::size_t applied = gm->mAddInteractionSkillIndexList_.size();
    if (list.size() <= applied) return;
    const int rows = Rows(VornGameDataId::GD_TYPE_InteractSkill);
    for (std::size_t i = applied; i < list.size(); ++i) {
        if (list[i] < 0 || list[i] >= rows) {
            engine::Log::Warning(fmt::format("AXChatManager: attack skill {} is no row of table 79; skipped", list[i]));
            continue;
        }
        gm->AddWillUseInteractionSkill(list[i]);
    }
}

// ---- skills ----

void AXChatManager::AddPvpSelfSkillIndex(int index) {
    // Only the newest five are kept, oldest first: after 1 to 5, adding 6 leaves 2 to 6.
    mPvpSelfSkillIndexList_.push_back(index);
    if (mPvpSelfSkillIndexList_.size() > static_cast<std::size_t>(kMaxSelfSkills))
        mPvpSelfSkillIndexList_.erase(mPvpSelfSkillIndexList_.begin());
}

// An unrecorded skill gives 0, the same answer as one recorded at wave 0.
int AXChatManager::GetPvpAtkSkillUseInfoBySkillId(int skillId) const {
    auto it = mPvpAtkSkillUseInfoDic_.find(skillId);
    return it == mPvpAtkSkillUseInfoDic_.end() ? 0 : it->second;
}

// ---- outcome ----

void AXChatManager::Wait(bool isWin) {
    // isWin is the outcome that takes effect if nothing changes before the countdown runs out.
    // Nothing here lowers the count; it comes in through SetPvpWaitingCountDownTime, and each
    // DoPvpLogic pass tests it again.
    mIsStartCountDown_ = true;
    if (mPvpWaitingCountDownTime_ < 1) {
        mIsStartCountDown_ = false;
        DoPvpGameOverLogic(isWin);
    }
}

// Judges the own record against each other record in table order. Once one comparison ends the
// match, DoPvpGameOverLogic ignores further calls, so the first decision stands.
void AXChatManager::DoPvpLogic() {
    const std::string self = SelfUuid();
    const PvpInfo* found = FindPvpInfo(self);
    if (!found) return;
    const bool selfOut = found->mPlayerHp_ == 0;
    const int a = found->mCurWave_;
    // By index: ending the match reads the table but never changes it.
    for (std::size_t i = 0; i < mPvpPlayerInfoDic_.size(); ++i) {
        if (mPvpPlayerInfoDic_[i].first == self) continue;
        const PvpInfo& o = mPvpPlayerInfoDic_[i].second;
        const int over = o.mOverTag_, wave = o.mCurWave_;
        const bool otherOut = o.mPlayerHp_ == 0;
        // A tag set by the other side overrides HP and waves: 2 means the own player wins, any
        // other nonzero value means a loss.
        if (over != 0) {
            DoPvpGameOverLogic(over == 2);
            return;
        }
        if (selfOut) {
            // With both out, the further wave wins and a tie is a loss. If only the own player is
            // out, at wave 10, a living opponent at 10 wins at once, while one at 8 gets the
            // countdown to catch up.
            if (otherOut)
                DoPvpGameOverLogic(wave < a);
            else if (wave >= a)
                DoPvpGameOverLogic(false);
            else
                Wait(true);
        } else if (!otherOut) {
            // The opponent's last wave is tested before the own one, so if both stand at 41 the
            // own player loses.
            if (std::abs(wave - a) >= kWaveLead)
                DoPvpGameOverLogic(wave < a);
            else if (wave >= kLastWave)
                DoPvpGameOverLogic(false);
            else if (a >= kLastWave)
                DoPvpGameOverLogic(true);
        } else if (wave > a) {
            // The opponent is out but further ahead, so the own player has until the countdown
            // ends to draw level; otherwise the match is lost.
            Wait(false);
        } else {
            DoPvpGameOverLogic(true);
        }
    }
}

// A tie counts as exceeded only when the own run is over: at wave 10 each, the answer is true with
// selfIsOver and false without. This matches how DoPvpLogic treats a player who is out.
bool AXChatManager::CheckOtherPlayerIsExceed(bool selfIsOver) const {
    const std::string self = SelfUuid();
    const PvpInfo* s = FindPvpInfo(self);
    if (!s) return false;
    return std::any_of(mPvpPlayerInfoDic_.begin(), mPvpPlayerInfoDic_.end(), [&](const auto& e) {
        if (e.first == self) return false;
        return selfIsOver ? e.second.mCurWave_ >= s->mCurWave_ : e.second.mCurWave_ > s->mCurWave_;
    });
}

void AXChatManager::DoPvpGameOverLogic(bool isWin) {
    if (!mIsPvpUpdate_) return;
    // Cleared before the window and the callback run, so a call coming back from either cannot end
    // the match twice. A new match can end only after SetPvpUpdate(true).
    mIsPvpUpdate_ = false;
    if (GameManager* gm = LiveGameManager()) {
        if (gm->mPlayer_) {
            gm->mPlayer_->SetEmitterPause(false);
            gm->mPlayer_->SetPlayerCanControl(false);
        }
        gm->SetmGameState_(GameState::eEndPlay);
        gm->PauseGame(true, kEndPauseSeconds, engine::Ease::OutSine);
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        auto* window = ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_PvpEnd, "PopUp",
                                                                        UI_Manager::UIAddType::eSuperposition);
        if (auto* end = window ? window->GetComponent<IUI_PvpEnd>() : nullptr) end->OnInit(isWin, mPvpPlayerInfoDic_);
    }
    // Runs even when there is no live game or UI, since both blocks above are optional.
    if (onGameOver) onGameOver(isWin);
}

AXChatManager::PvpStake AXChatManager::StakeOf(PvpFriendlyType type) {
    switch (type) {
        case PvpFriendlyType::eCoin1000:
            return {ItemType::eGold, 1000};
        case PvpFriendlyType::eCoin5000:
            return {ItemType::eGold, 5000};
        case PvpFriendlyType::eCoin10000:
            return {ItemType::eGold, 10000};
        case PvpFriendlyType::eDiamond100:
            return {ItemType::eDiamond, 100};
        default:
            // The empty stake has amount 0, so PrizeOf pays nothing for it. For the others it
            // multiplies before dividing: 5000 * 7 / 4 is 8750 and 100 * 7 / 4 is 175.
            return {};
    }
}

// Only exact pairs match, with cost type 0 for gold and 1 for diamonds. (0, 2000) and (1, 1000)
// both give eNormal, which carries no stake.
PvpFriendlyType AXChatManager::GetPvpFriendlyTypeByCostTypeAndCostNum(int costType, int costNum) {
    if (costType == 0) {
        if (costNum == 1000) return PvpFriendlyType::eCoin1000;
        if (costNum == 5000) return PvpFriendlyType::eCoin5000;
        if (costNum == 10000) return PvpFriendlyType::eCoin10000;
    }
    if (costType == 1 && costNum == 100) return PvpFriendlyType::eDiamond100;
    return PvpFriendlyType::eNormal;
}

}  // namespace game
