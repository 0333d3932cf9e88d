#pragma once

#include "ui/links/IBaseItemData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One (config table id, row, count) entry of an award list.
struct AwardEntry {
    int table = 0;
    int row = 0;
    int count = 0;
};

// Records of the player model that the list cells read and mark claimed; the model's classes of the same names
// without the I implement them.
class IStageAward {
public:
    virtual ~IStageAward() = default;
    virtual int GetStage() const = 0;  // 0-based; -10, -11, -12 are difficulty headers
    virtual int GetWave() const = 0;
    virtual std::vector<AwardEntry> GetAwardList() const = 0;
    virtual bool GetGotTag() const = 0;
    virtual void SetGotTag(bool got) = 0;
    virtual int GetLockIndex() const = 0;  // -1 for an ordinary task
};

class IPvpRankScoreData {
public:
    virtual ~IPvpRankScoreData() = default;
    virtual int GetNeedScore() const = 0;
    virtual std::string GetName() const = 0;  // localised tier name
    virtual std::vector<AwardEntry> GetAwardList() const = 0;
    virtual bool GetGotTag() const = 0;
    virtual void SetGotTag(bool got) = 0;
};

class ILevelFund {
public:
    virtual ~ILevelFund() = default;
    virtual int GetIndex() const = 0;
    virtual int GetLevel() const = 0;  // player level that unlocks the tier
    virtual int GetGenCount() const = 0;
    virtual bool GetGotTag() const = 0;
    virtual void SetGotTag(bool got) = 0;
};

class IEvolutionData {
public:
    virtual ~IEvolutionData() = default;
    virtual int GetIndex() const = 0;
    virtual std::shared_ptr<IBaseEquipmentData> GetGoalEquip() const = 0;
    virtual std::shared_ptr<IBaseEquipmentData> GetMtEquip1() const = 0;  // may be absent
    virtual std::shared_ptr<IBaseEquipmentData> GetMtEquip2() const = 0;
    virtual bool GetMakeTag() const = 0;
};

// One ranking entry; the list only passes it on to the row widget of the social screens.
class IRankingShowData {
public:
    virtual ~IRankingShowData() = default;
};

class IAvatarData {
public:
    virtual ~IAvatarData() = default;
    virtual void GetIcon(SpriteCallback callback) = 0;
};

// What the widgets read of the stage being played (`StageData`).
struct StageDataView {
    int mActivityType = 5;  // GameManager::ActivityType; 3 is PvP
    int mWaveCount_ = 0;
};

// The server configuration's epic-lottery event, in milliseconds since 1970 UTC.
struct EpicLottoEvent {
    std::uint64_t startTime = 0;
    std::uint64_t endTime = 0;
};

}  // namespace game
