#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "ui/links/ItemEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

using SpriteCallback = std::function<void(const engine::Ref<engine::Sprite>&)>;

class IBaseItemData;
using BaseItemList = std::vector<std::shared_ptr<IBaseItemData>>;

// How the widgets see anything the player can own or be granted. The player model's `BaseItemData` implements
// it; the stackable and equipment kinds add the interfaces below (virtually, so one record is one base).
class IBaseItemData {
public:
    virtual ~IBaseItemData() = default;

    virtual BaseItemType GetBaseItemType() const = 0;
    virtual int GetDataTypeIndex() const = 0;  // config table id
    virtual int GetDataIndex() const = 0;      // row
    virtual int GetCount() const = 0;
    virtual void SetCount(int count) = 0;
    virtual std::string GetName() const = 0;  // localised
    virtual std::string GetDescription() const = 0;
    // Asynchronous sprite loads; the callback runs at once when the sprite is cached.
    virtual void GetIcon(SpriteCallback callback) = 0;
    virtual void GetSkillBack(SpriteCallback callback) = 0;
    virtual bool IsRandomItem() const = 0;
};

// A stackable item (`ItemData`).
class IItemData : public virtual IBaseItemData {
public:
    virtual ItemType GetItemType() const = 0;
    // The concrete records of a random bundle, made afresh on each call; a plain item yields one copy of itself.
    virtual BaseItemList GetRandomList() = 0;
};

// A piece of equipment (`BaseEquipmentData`).
class IBaseEquipmentData : public virtual IBaseItemData {
public:
    virtual int GetLv() const = 0;
    virtual void SetLv(int level) = 0;
    virtual QualityType GetQualityType() const = 0;
    virtual GoodType GetGoodType() const = 0;
    virtual bool IsNew() const = 0;
    virtual void SetNew(bool value) = 0;
    virtual int GetForceState() const = 0;  // a ForgeItemState value, kept by the forge window
};

template <class T>
std::shared_ptr<T> RecordAs(const std::shared_ptr<IBaseItemData>& record) {
    return std::dynamic_pointer_cast<T>(record);
}

}  // namespace game
