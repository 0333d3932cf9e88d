#pragma once

#include "ui/links/IBaseItemData.h"
#include "ui/links/Link.h"
#include "ui/links/ModelRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class RowCell;

// What the shared widgets use of the player model `GameRunningData`. The model binds itself with
// Link<IGameRunningData>::Bind (model/ModelUiLink.cpp).
class IGameRunningData {
public:
    virtual ~IGameRunningData() = default;

    // A new record for (config table id, row) with the count set; null for an unknown table id.
    virtual std::shared_ptr<IBaseItemData> CreateBaseItem(int type, int index, int count, bool consumeExpCount,
                                                          int sortIndex) = 0;
    // Sprites by quality or good type, into the callback; nothing for an unconfigured value.
    virtual void GetBackIconByType(QualityType type, SpriteCallback callback) = 0;
    virtual void GetTypeBackIconByType(QualityType type, SpriteCallback callback) = 0;
    virtual void GetTypeIconByType(GoodType type, SpriteCallback callback) = 0;

    virtual int GetCurRankUpgradeExp() const = 0;
    virtual int GetRankUpgradeExp(int index) const = 0;

    virtual void AddBaseItemToStorage(const std::shared_ptr<IBaseItemData>& item, bool localSave,
                                      const std::string& diamondEventName) = 0;
    virtual void AddEquipmentToStorage(const std::shared_ptr<IBaseEquipmentData>& equipment, bool localSave) = 0;
    virtual std::shared_ptr<IBaseEquipmentData> GetEquipmentByPos(EquipGoodPos pos) const = 0;
    virtual std::optional<StageDataView> GetCurrentStageData() const = 0;
    virtual std::shared_ptr<IAvatarData> GetCurAvatarData() const = 0;

    // The toasts: a row of the tips table (true when a shortage shop was opened too), or a given text.
    virtual bool ShowTips(int index, bool canCheckPopGoldDiamond, const std::string& comeFrom) = 0;
    virtual void ShowTips(const std::string& text, bool forceShow) = 0;

    virtual int mAchieveStage() const = 0;
    virtual int mAchieveWave() const = 0;
    virtual int mRankLevel() const = 0;
    virtual int mRankExp() const = 0;
    virtual int mStamina() const = 0;
    virtual int mMaxStamina() const = 0;
    virtual int DiamondCount() const = 0;
    virtual int mGold() const = 0;
    // Item type -> granted amount whose display is delayed and not shown yet.
    virtual std::map<int, int> mChangeDict() const = 0;
    // `mLastOpenedEquipCell`: the bag cell whose equipment was opened last; the equip fly-in starts there.
    virtual void SetLastOpenedEquipCell(RowCell* cell) = 0;
    virtual std::optional<EpicLottoEvent> mEpicLotto() const = 0;
    // The kind of a charge point by its pay id; -1 for an unknown one.
    virtual int GetChargeInfoTypeFromPayId(int payId) const = 0;
};

inline IGameRunningData& RunningData() {
    return Link<IGameRunningData>::Get();
}

}  // namespace game
