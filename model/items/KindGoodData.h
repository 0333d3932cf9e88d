#pragma once

#include "model/items/BaseEquipmentData.h"

namespace game {

// The columns every piece of one equipment kind reads from its table, and where its icon is.
struct GoodKind {
    GameDataId name;
    GameDataId description;
    GameDataId maxLv;
    GameDataId dismantle;
    VornGameDataId table;
    VornGameDataId icon;
    // The kinds whose icons have no background of their own.
    bool clearIconBack;
};

// A piece of one kind: the base Init, the columns every kind reads, the kind's own columns (`ReadRow`), then its
// icon.
template <const GoodKind& Kind>
class KindGoodData : public BaseEquipmentData {
public:
    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override {
        BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
        ReadKindColumns(Kind.name, Kind.description, Kind.maxLv, Kind.dismantle);
        ReadRow(GetKeshData(), dataIndex);
        LoadIconInfo();
    }
    void LoadIconInfo() {
        const VornGameData vorn = GetVornData();
        mIconSpriteAAPath_ = vorn.GetGameDataSprite(Kind.table, mDataIndex_, Kind.icon).value_or("");
        if (Kind.clearIconBack) mIconBackSpriteAAPath_.clear();
        LoadOwnIcons(vorn);
    }

protected:
    virtual void ReadRow(const KeshGameData& kesh, int row) = 0;
    virtual void LoadOwnIcons(const VornGameData&) {}
};

}  // namespace game
