#pragma once

#include "framework/ConfusionInt.h"
#include "model/GameDataViews.h"
#include "model/items/ItemEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class GameDataContainer;

// The saved form of one item: a JSON object whose keys keep their written order.
using ItemJson = nlohmann::ordered_json;

// Anything the player can own or be granted, identified by config table id, row and count. Objects are shared:
// storage lists, slot maps and reward lists hold the same object.
class BaseItemData : public std::enable_shared_from_this<BaseItemData> {
public:
    BaseItemData() = default;
    BaseItemData(const BaseItemData&) = delete;
    BaseItemData& operator=(const BaseItemData&) = delete;
    virtual ~BaseItemData() = default;

    BaseItemType mBaseItemType_ = BaseItemType::eNone;
    std::string mNameKey_;
    std::string mDescriptionKey_;
    int mDataTypeIndex_ = 0;
    int mDataIndex_ = 0;
    ConfusionInt mCountSrc_ = 1;
    std::string mIconSpriteAAPath_;
    std::string mIconBackSpriteAAPath_;
    int mConsumeExpCount_ = 0;
    int mSortIndex_ = 0;

    int mCount_() const { return mCountSrc_.Value(); }
    void SetmCount_(int v) { mCountSrc_.SetValue(v); }

    // Called with a loaded sprite only: an empty key or a failed load calls nothing.
    using SpriteCallback = std::function<void(engine::Sprite*)>;

    // The base form stores the four values; each class reads its table row after calling it.
    virtual void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex);
    // Load the icon and its background over frames.
    virtual void GetIcon(SpriteCallback callback) const;
    virtual void GetIconBack(SpriteCallback callback) const;
    // Only skill equipment has a skill background.
    virtual void GetSkillBack(SpriteCallback) const {}
    virtual bool IsRandomItem() const { return false; }
    // The base form answers the object itself.
    virtual std::shared_ptr<BaseItemData> GetRandomItem(bool forceRefresh);
    virtual std::string mName_() const;
    virtual std::string mDescription_() const;
    // Writes the saved form; false would leave the item out of its section.
    virtual bool Visit(ItemJson& obj) const;
    virtual void LoadBy(const ItemJson& obj);
    virtual std::string ToString() const;
    // The object root's equality: the same object.
    virtual bool Equals(const BaseItemData& other) const { return this == &other; }

    // Icon keys of cells (0, 0, 0) and (0, 1, 0) of the second container; a test fixture.
    void LoadIconTest();
    // "{table × 10000 + row}:{count}".
    std::string ToGoodItemString() const;

    // A new object of the class for the table, initialised from the row with count 1, battle-experience
    // price 1 and sort index 0; null for a table that holds no ownable things, an object that is not a T,
    // or a row that cannot be read (logged).
    template <class T>
    static std::shared_ptr<T> CreateBaseItem(int typeIndex, int dataIndex) {
        auto made = std::dynamic_pointer_cast<T>(MakeForTable(typeIndex, dataIndex));
        if (!made) return nullptr;
        return InitOrNull(made, typeIndex, dataIndex) ? made : nullptr;
    }

    // A saved item or piece of equipment from its JSON object; null when nothing could be made (a damaged
    // object included).
    template <class T>
    static void CreateByJsonObject(const ItemJson& obj, std::shared_ptr<T>& item) {
        item = nullptr;
        auto made = std::dynamic_pointer_cast<T>(MakeForJson(obj));
        if (made && LoadFromJson(*made, obj)) item = std::move(made);
    }

    // An uninitialised object of the class for the table (table 15 asks the stage-skill factory for the
    // row's class); null for a table that holds no ownable things.
    static std::shared_ptr<BaseItemData> MakeForTable(int typeIndex, int dataIndex);

    // The first and the second data-table container of the controller, read by table and column names; a
    // read without the container throws like a missing table.
    static KeshGameData GetKeshData();
    static VornGameData GetVornData();
    // Loads the sprite of an asset key over frames.
    static void LoadSprite(const std::string& key, SpriteCallback callback);

private:
    static bool InitOrNull(const std::shared_ptr<BaseItemData>& item, int typeIndex, int dataIndex);
    // Uninitialised object for a saved item whose four keys are whole numbers, else null.
    static std::shared_ptr<BaseItemData> MakeForJson(const ItemJson& obj);
    static bool LoadFromJson(BaseItemData& item, const ItemJson& obj);
};

}  // namespace game
