#pragma once

#include "model/items/BaseItemData.h"
#include "model/items/StageSkillImprovedInfo.h"
#include "model/items/StageSkillType.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

// A battle-level skill: one row of table 15, the row being its kind. The player model holds one copy per kind
// for the length of a battle; a repeated grant levels the copy up, and every grant runs its effect.
//
// The class made for a row and the effect of a kind come from two tables that the battle code fills when it
// starts (the plane's subclasses and effects); a row without a class makes a plain StageSkill and a kind
// without an effect does nothing. The tables are code wiring, filled once, so an engine reset keeps them.
class StageSkill : public BaseItemData {
public:
    // The kind of offer that asks whether a skill may be offered.
    enum class SelectSkillType : std::int32_t { kNormal = 0, kDevil = 1, kAngel = 2, kTurnTable = 3 };

    using Factory = std::function<std::shared_ptr<StageSkill>()>;
    using Effect = std::function<void(StageSkill&)>;

    bool mIsImproved = false;
    bool mIsSet = false;
    StageSkillType mSkillType_ = StageSkillType::ePlayerWeaponUpgrand;
    int mLv_ = 1;
    int mMaxLv_ = 0;
    int mBaseVal_ = 0;
    int mUnlockStage_ = 0;
    int mLinkedEffectDataIndex_ = 0;
    int mLinkedEffectRadius_ = 0;
    int mLinkedValue1_ = 0;
    int mLinkedValue2_ = 0;
    int mLinkedDuration_ = 0;
    int mLinkedIntervalTime_ = 0;
    int mSpecialId_ = 0;
    std::string mSkillSoundPath_;
    int mRecommendWeight_ = 0;
    int mTag_ = 0;
    std::optional<StageSkillImprovedInfo> mImprovedInfo;

    // A new, uninitialised skill of the class for that row of table 15, null when it is not a T; the caller
    // initialises it with Init(15, row, ...).
    template <class T>
    static std::shared_ptr<T> CreateStageSkill(int dataIndex) {
        return std::dynamic_pointer_cast<T>(MakeForRow(dataIndex));
    }
    // Sets the class made for a row (an empty factory restores the plain skill); returns the previous one.
    static Factory SetFactory(int row, Factory factory);
    // Sets the effect of a kind (an empty one removes it); returns the previous one.
    static Effect SetEffect(StageSkillType kind, Effect effect);

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    std::string mName_() const override;
    std::string mDescription_() const override;
    // Same object, or same class, table, row and level.
    bool Equals(const BaseItemData& other) const override;

    // A new skill of the same kind, initialised from its row and given this skill's level and base value.
    std::shared_ptr<StageSkill> Clone() const;
    virtual void Clone(const StageSkill* originSkill);
    // Extra values a plane gives to its own skills; the plain skill ignores them.
    virtual void SetLinkValues(const std::vector<int>& v);
    virtual void LevelUp();
    // Runs the effect registered for the kind.
    virtual void Execute();

    void LoadIconInfo();
    // Level × base value (the improved one where valid); a level below 1 is raised to 1 first.
    int mValue_();
    int GetBaseVal() const;
    bool GetImprovedValue() const { return IsImprovedValid(); }
    bool IsImproved() const;
    void SetIsImproved(bool isImproved);
    bool IsHasImproveInfo() const { return mImprovedInfo.has_value(); }
    bool IsUnlockNormal() const;
    bool IsUnlockImproved() const;
    bool IsUnlock() const { return IsUnlockImproved() || IsUnlockNormal(); }
    bool IsNormalValid() const;
    bool IsImprovedValid() const;
    // The level-up validity rules, in order: the player model's exclusions, a held copy at its maximum
    // level, the wingman kinds without an equipped wingman, the zone attacker without a rotating attacker,
    // the pairs that exclude each other (36 and 60, 43 and 62), the experience kind on scrolling-map and
    // boss-rush stages. The kind of offer asking does not change the answer.
    static bool IsLvUpVaildStatic(StageSkillType type, SelectSkillType selectType);
    // The rules of the kind itself: wingman kinds need a wingman, the zone attacker a rotating attacker, the
    // pairs 36/60 and 43/62 exclude each other, the experience kind stays off scrolling-map and boss-rush stages.
    static bool PassesKindRules(StageSkillType type);
    // Unlocked, and valid by the static rules.
    bool IsLvUpVaild(SelectSkillType selectType) const;
    // Unlocked for the current stage (on a normal stage by its difficulty), and valid by the static rules.
    bool IsLvUpCurrentStageValid(SelectSkillType selectType) const;
    // Gaining the skill shows a notice in battle; the plane-own kinds 58 to 65 gain silently.
    bool IsShowGetEffectInfoWhenInGame() const;

    // Null-safe equality of two held or offered skills.
    static bool Same(const std::shared_ptr<StageSkill>& a, const std::shared_ptr<StageSkill>& b);

private:
    static std::shared_ptr<StageSkill> MakeForRow(int row);
    // Unlocked by the best stage, and for stages of the main line also reachable from the current one.
    static bool StageValid(int unlockStage);
};

}  // namespace game
