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
// Link<IGameRunningData>::Bind; these bodies are what the widgets get before it does.
class IGameRunningData {
public:
    virtual ~IGameRunningData() = default;

    // A new record for (config table id, row) with the count set; null for an unknown table id.
    virtual std::shared_ptr<IBaseItemData> CreateBaseItem(int type, int index, int count, bool consumeExpCount,
                                                          int sortIndex) {
        (void)type, (void)index, (void)count, (void)consumeExpCount, (void)sortIndex;
        return nullptr;
    }
    // Sprites by quality or good type, into the callback; nothing for an unconfigured value.
    virtual void GetBackIconByType(QualityType type, SpriteCallback callback) { (void)type, (void)callback; }
    virtual void GetTypeBackIconByType(QualityType type, SpriteCallback callback) { (void)type, (void)callback; }
    virtual void GetTypeIconByType(GoodType type, SpriteCallback callback) { (void)type, (void)callback; }

    virtual int GetCurRankUpgradeExp() const { return 0; }
    virtual int GetRankUpgradeExp(int index) const { return (void)index, 0; }

    virtual void AddBaseItemToStorage(const std::shared_ptr<IBaseItemData>& item, bool localSave,
                                      const std::string& diamondEventName) {
        (void)item, (void)localSave, (void)diamondEventName;
    }
    virtual void AddEquipmentToStorage(const std::shared_ptr<IBaseEquipmentData>& equipment, bool localSave) {
        (void)equipment, (void)localSave;
    }
    virtual std::shared_ptr<IBaseEquipmentData> GetEquipmentByPos(EquipGoodPos pos) const { return (void)pos, nullptr; }
    virtual std::optional<StageDataView> GetCurrentStageData() const { return std::nullopt; }
    virtual std::shared_ptr<IAvatarData> GetCurAvatarData() const { return nullptr; }

    // The toasts: a row of the tips table (true when a shortage shop was opened too), or a given text.
    virtual bool ShowTips(int index, bool canCheckPopGoldDiamond, const std::string& comeFrom) {
        (void)index, (void)canCheckPopGoldDiamond, (void)comeFrom;
        return false;
    }
    virtual void ShowTips(const std::string& text, bool forceShow) { (void)text, (void)forceShow; }

    virtual int mAchieveStage() const { return 0; }
    virtual int mAchieveWave() const { return 0; }
    virtual int mRankLevel() const { return 0; }
    virtual int mRankExp() const { return 0; }
    virtual int mStamina() const { return 0; }
    virtual int mMaxStamina() const { return 0; }
    virtual int DiamondCount() const { return 0; }
    virtual int mGold() const { return 0; }
    // Item type -> granted amount whose display is delayed and not shown yet.
    virtual std::map<int, int> mChangeDict() const { return {}; }
    virtual void SetLastOpenedEquipCell(RowCell* cell) { (void)cell; }
    virtual std::optional<EpicLottoEvent> mEpicLotto() const { return std::nullopt; }
};

inline IGameRunningData& RunningData() {
    return Link<IGameRunningData>::Get();
}

}  // namespace game
