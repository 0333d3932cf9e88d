// The other ways a battle hands out stage skills: the angel's pair, the devil's one, the activity-level pickup's
// three (with the box of skills promised by pickups still on the field) and the PvP pickup's one.
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/battle/SkillDraw.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Random.h"
#include "ui/links/ChatLinks.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

using Select = StageSkill::SelectSkillType;
using T = StageSkillType;

// Passed to FillShort for the activity-level offer only, which uses it in place of the level-up
// filler weight.
constexpr int kActivityFillerWeight = 30;
// The angel's offer is filled up to this size, not cut down to it: if the table marks more skills
// as always offered, all of them are returned.
constexpr int kAngelOfferSize = 2;
// The illegal zone's first level opens with fixed offers.
constexpr int kFixedIllegalLevel = 0;

bool IsExpedition(const GameRunState* run, const StageData* stage) {
    return run && run->GetGameModeType() == GameModeType::eActivityMode && stage &&
           stage->mActivityType_ == ActivityType::eExpedition;
}

// The last kind taken, the refill aside.
std::optional<T> LastTaken(const std::vector<T>& taken) {
    // Searches from the newest entry backwards. If a skill was taken and then two refills, that
    // skill is still the result; a list that is empty or holds only refills gives no value, and
    // nothing is excluded.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        if (*it != T::ePlayerHpChange) return *it;
    return std::nullopt;
}

// Reads row 0 of the given table and passes on only the links that lead to stage skills.
template <class Id, class F>
void ForEachSkillLink(const GameDataTables<Id>& view, Id table, F&& f) {
    ForEachLink(view, table, 0, [&](int linked, int row, const std::vector<int>& values) {
        if (linked == ItemTable::kStageSkill) f(row, values);
    });
}

// Removes the pick from the caller's list, so repeated calls cannot return the same entry twice.
// An empty list gives null without using a random number.
std::shared_ptr<StageSkill> RandomOf(std::vector<std::shared_ptr<StageSkill>>& list) {
    if (list.empty()) return nullptr;
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    auto picked = list[at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return picked;
}

bool FirstStageSortId(const StageData* stage) {
    return stage && stage->mSortId_ == 0;
}

}  // namespace

// An empty result means that this is not the first normal stage, and tells
// GetShowAngleUISkillsData to build its offer from the table.
GameRunningData::SkillList GameRunningData::GetShowAngleUISkillsDataInFirstPlay() {
    const StageData* stage = GetCurrentStageData();
    if (!stage || stage->mGameModeType_ != GameModeType::eNormalMode || stage->mSortId_ != 0) return {};
    return SkillDraw::Fixed({T::ePlayerAtkSpeedUpNormal, T::ePlayerAtkUpNormal});
}

GameRunningData::SkillList GameRunningData::GetShowAngleUISkillsData() {
    if (SkillList first = GetShowAngleUISkillsDataInFirstPlay(); !first.empty()) return first;
    const GameRunState* run = IModelHost::State();
    const StageData* stage = GetCurrentStageData();
    const auto excluded = LastTaken(mAllGettedStageSkillTypeList_);
    const bool expedition = IsExpedition(run, stage);
    SkillList offer;
    SkillList candidates;
    bool addedNine = false;
    ForEachSkillLink(BaseItemData::GetKeshData(), GameDataId::GD_TYPE_Angle, [&](int k, const std::vector<int>& v) {
        if (excluded && static_cast<int>(*excluded) == k) return;
        if (expedition && k == static_cast<int>(T::ePlayerHpChange)) return;
        auto skill = SkillDraw::Make(k);
        if (!skill) return;
        // A first value of 1 marks a skill as always offered, and it goes in without the level
        // check. The others must pass that check and then compete for the places left.
        if (!v.empty() && v[0] == 1) {
            offer.push_back(std::move(skill));
            // The first stage's attack-speed skill comes with the always-offered ones, once.
            if (FirstStageSortId(stage) && !addedNine) {
                auto nine = SkillDraw::Make(T::ePlayerAtkSpeedUpNormal);
                if (nine && nine->IsLvUpVaild(Select::kAngel)) {
                    offer.push_back(std::move(nine));
                    addedNine = true;
                }
            }
        } else if (skill->IsLvUpVaild(Select::kAngel)) {
            candidates.push_back(std::move(skill));
        }
    });
    // With nothing to draw, the always-offered skills are returned as they are, even if there is
    // only one. The refill is added only when there are none of those either.
    if (candidates.empty()) {
        if (offer.empty()) {
            if (auto refill = SkillDraw::Make(T::ePlayerHpChange)) offer.push_back(std::move(refill));
            if (FirstStageSortId(stage))
                if (auto nine = SkillDraw::Make(T::ePlayerAtkSpeedUpNormal)) offer.push_back(std::move(nine));
        }
        return offer;
    }
    while (static_cast<int>(offer.size()) < kAngelOfferSize && !candidates.empty())
        offer.push_back(RandomOf(candidates));
    return offer;
}

// The last skill taken, refills aside, is not offered again straight away. When no candidate is
// left, the refill is returned without a level check, so the result is null only if it cannot be
// made.
std::shared_ptr<StageSkill> GameRunningData::GetShowDevilUISkillsData() {
    const GameRunState* run = IModelHost::State();
    const auto excluded = LastTaken(mAllGettedStageSkillTypeList_);
    const bool expedition = IsExpedition(run, GetCurrentStageData());
    SkillList candidates;
    ForEachSkillLink(BaseItemData::GetKeshData(), GameDataId::GD_TYPE_Devil, [&](int k, const std::vector<int>&) {
        if (excluded && static_cast<int>(*excluded) == k) return;
        if (expedition && k == static_cast<int>(T::ePlayerReborn)) return;
        auto skill = SkillDraw::Make(k);
        if (skill && skill->IsLvUpVaild(Select::kDevil)) candidates.push_back(std::move(skill));
    });
    if (auto picked = RandomOf(candidates)) return picked;
    return SkillDraw::Make(T::ePlayerHpChange);
}

// On the fixed level, indexes 0 and 1 share one triple and index 2 has its own; in these cases the
// first list stays empty. From index 3, or on another level, the skills are drawn from the clamped
// level-table row.
GameRunningData::SkillOffer GameRunningData::GetLvUpAbleStageSkillsDataInActivityLevel(int lvDataIndex) {
    SkillOffer result;
    const GameRunState* run = IModelHost::State();
    const bool fixedLevel = run && run->mIllegalLevelIndex_ == kFixedIllegalLevel;
    if (fixedLevel && (lvDataIndex == 0 || lvDataIndex == 1)) {
        result.second = SkillDraw::Fixed({T::ePlayerWeaponUpgrand, T::ePlayerAtkUpNormal, T::ePlayerCriNormal});
    } else if (fixedLevel && lvDataIndex == 2) {
        result.second = SkillDraw::Fixed(
            {T::eAddEmitterGroupMissileIce, T::eAddEmitterGroupMissileExplode, T::eAddEmitterGroupMissileFire});
    } else {
        const KeshGameData kesh = BaseItemData::GetKeshData();
        const int rows = kesh.GetGameDataCount(GameDataId::GD_TYPE_LevelExp);
        const int row = std::clamp(lvDataIndex, 0, std::max(rows - 1, 0));
        const StageData* stage = GetCurrentStageData();
        const auto recent = SkillDraw::RecentSkills(mAllGettedStageSkillTypeList_, false);
        SkillDraw draw;
        ForEachLink(kesh, GameDataId::GD_TYPE_LevelExp, row, [&](int table, int k, const std::vector<int>&) {
            if (table != ItemTable::kStageSkill) return;
            auto skill = SkillDraw::Make(k);
            if (!skill) return;
            if (stage && skill->mUnlockStage_ <= stage->mSortId_) result.first.push_back(skill);
            // The box check stands in for the usual level check, because skills already promised
            // by other pickups must count as well. The skill may have entered the first list
            // already, which depends only on its unlock stage.
            if (!IsLvUpValidByBox(*skill) || recent.count(skill->mSkillType_)) return;
            draw.Add(std::move(skill), SkillDraw::Weight(*this, static_cast<T>(k)));
        });
        draw.FillShort(kActivityFillerWeight);
        draw.DrawInto(result.second, SkillDraw::kSlots);
    }
    // Everything offered goes into the box, fixed triples included, so that the next pickup's
    // offer sees it as promised. An entry stays there until PullInBoxStageSkill is called with it.
    for (const auto& s : result.second) PullOutBoxStageSkill(s);
    return result;
}

// Decides whether one more level can be promised, counting both the levels held and the copies in
// the box.
bool GameRunningData::IsLvUpValidByBox(const StageSkill& ss) const {
    const T t = ss.mSkillType_;
    if (!ss.IsUnlockNormal() || mExcludeStageSkillSet_.count(t)) return false;
    const auto held = GetGettedStageSkillByType(t);
    int inBox = 0;
    GetSkillByPullOutSkillBox(t, inBox);
    // With a maximum of 3, a held level of 1 and two copies in the box make 3, so the skill is
    // refused; with one copy they make 2 and it may pass. A maximum below 1 means no cap.
    if ((held || inBox > 0) && ss.mMaxLv_ >= 1 && (held ? held->mLv_ : 0) + inBox >= ss.mMaxLv_) return false;
    // Skills 0 and 3 are offered only once.
    if (t == T::ePlayerWeaponUpgrand || t == T::ePlayerQuickShot) return !held;
    return StageSkill::PassesKindRules(t);
}

void GameRunningData::PullOutBoxStageSkill(const std::shared_ptr<StageSkill>& ss) {
    if (ss) mPullOutSkillsBox_.push_back(ss);
}

// Compares pointers, not kinds: the caller must pass the same object that was offered, since
// another instance of the same skill would not be found. One call removes at most one entry, and
// an unknown object changes nothing.
void GameRunningData::PullInBoxStageSkill(const std::shared_ptr<StageSkill>& ss) {
    const auto it = std::find(mPullOutSkillsBox_.begin(), mPullOutSkillsBox_.end(), ss);
    if (it != mPullOutSkillsBox_.end()) mPullOutSkillsBox_.erase(it);
}

// The count is reset to 0 first, so the caller's old value does not matter. The skill returned is
// the oldest match in the box, or null when the count is 0.
std::shared_ptr<StageSkill> GameRunningData::GetSkillByPullOutSkillBox(StageSkillType type, int& count) const {
    std::shared_ptr<StageSkill> first;
    count = 0;
    for (const auto& s : mPullOutSkillsBox_) {
        if (!s || s->mSkillType_ != type) continue;
        if (!first) first = s;
        ++count;
    }
    return first;
}

// The skill recorded from the previous pick is left out, so two successive picks differ. If it was
// the only valid one the result is null, and the record stays as it was. The pick is not put into
// the box here.
std::shared_ptr<StageSkill> GameRunningData::GetPvpSkillList() {
    IAXChatManager& chat = ChatManager();
    const int last = chat.mRandomSelfSkillIndex();
    SkillList candidates;
    ForEachSkillLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_PVP_Skill,
                     [&](int k, const std::vector<int>&) {
                         if (k == last) return;
                         auto skill = SkillDraw::Make(k);
                         if (skill && IsLvUpValidByBox(*skill)) candidates.push_back(std::move(skill));
                     });
    auto picked = RandomOf(candidates);
    if (picked) chat.SetRandomSelfSkillIndex(static_cast<int>(picked->mSkillType_));
    return picked;
}

// Picks evenly among the links of row 0 and returns the second field of the chosen one, with no
// check of unlocks, levels or the previous pick. The result is -1 when there are no links or the
// link cannot be read.
int GameRunningData::GetRandomPvpSkillIndex() const {
    const VornGameData vorn = BaseItemData::GetVornData();
    const int links = vorn.GetGameDataLinkCount(VornGameDataId::GD_TYPE_PVP_Skill, 0);
    if (links < 1) return -1;
    const auto link = vorn.GetGameDataLinkList(VornGameDataId::GD_TYPE_PVP_Skill, 0, engine::Random::Range(0, links));
    return link ? std::get<1>(*link) : -1;
}

bool GameRunningData::IsStageSkillLearned(StageSkillType type) const {
    return mAllGettedStageSkillDic_.count(type) != 0;
}

void GameRunningData::AddStageSkillToPlayerWithExpedition(StageSkillType type) {
    // Keeps repeats and the order of taking. This list is separate from the dictionary read by
    // IsStageSkillLearned, so adding here does not by itself mark the skill as learned.
    mAllGettedStageSkillTypeListWithExpedition_.push_back(type);
}

}  // namespace game
