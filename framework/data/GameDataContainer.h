#pragma once

#include "framework/data/DataCurve.h"
#include "framework/data/DataType.h"
#include "framework/data/DataTypeElement.h"
#include "framework/data/GameDataKey.h"
#include "framework/data/IGameDataContainer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// The decoded message tree is reached only through pointers here; the units that
// read it include GameDataProto.pb.h themselves.
namespace PlaneGameData {
class ProtoDataScriptBase;
class ProtoDataTypeElement;
class ProtoGameDataContainer;
}  // namespace PlaneGameData

namespace game {

class ListContainer;
class ActorTypeList;

// The level editor's data tables, read by (table, row, column). In asset mode the
// tables are objects of their own; in protobuf mode they stay in the decoded message
// tree. Typed values are parsed once by LoadData into caches keyed by the triple, so a
// getter costs one lookup; a read the caches cannot answer throws rather than
// answering a default, so a wrong number in calling code surfaces at once.
class GameDataContainer : public IGameDataContainer {
public:
    using Link = std::tuple<int, int, int, int>;
    using LinkList = std::tuple<int, int, std::vector<int>>;

    GameDataContainer();
    ~GameDataContainer() override;

    engine::Ref<ListContainer> dataListTypes;
    engine::Ref<ActorTypeList> actorTypeList;
    std::vector<std::unique_ptr<DataTypeElement>> gameDataElements;
    bool useProtoData = false;
    std::unique_ptr<PlaneGameData::ProtoGameDataContainer> protoGameDataContainer;
    std::vector<DataCurve> AnimationCurves;

    int GetGameDataInt(int group, int data, int value) const;
    int GetGameDataList(int group, int data, int value) const;
    float GetGameDataFloat(int group, int data, int value) const;
    // The keyed-asset key of the sprite, or nullopt for an empty sprite cell.
    std::optional<std::string_view> GetGameDataSprite(int group, int data, int value) const;
    engine::Color32 GetGameDataColor(int group, int data, int value) const;
    const DataCurve& GetGameDataAnimationCurve(int group, int data, int value) const;
    // (table number, row number) of the row the cell names.
    std::pair<int, int> GetGameDataElement(int group, int data, int value) const;
    // The cell's text, read from the row on each call.
    std::string_view GetGameDataString(int group, int data, int value) const;
    // Position of the cell's AI name in the AI asset, -1 when unknown.
    int GetGameDataTypeAI(int group, int data, int value) const;
    int GetGameDataCount(int group) const;
    // 0 when the row does not exist.
    int GetGameDataLinkCount(int group, int data) const;
    // (linked table, linked row, value 0, value 1), or nullopt for an empty link slot.
    std::optional<Link> GetGameDataLink(int group, int data, int value) const;
    // (linked table, linked row, all values), or nullopt for an empty link slot.
    std::optional<LinkList> GetGameDataLinkList(int group, int data, int value) const;

    // Parses every typed cell into the caches; a second call is a no-op unless forced.
    // Throws GameDataLoadError naming the cell when the content cannot be parsed.
    void LoadData(bool forceRefresh);
    bool HadLoaded() const { return mHadLoaded_; }

    DataScriptBase* GetGameData(int group, int data) const;
    DataTypeElement* GetGameData(std::string_view groupName) const;
    const PlaneGameData::ProtoDataScriptBase* GetGameDataProto(int group, int data) const;
    const PlaneGameData::ProtoDataTypeElement* GetGameDataProto(std::string_view groupName) const;
    static int GetDataIndexProto(const PlaneGameData::ProtoDataTypeElement& table, std::string_view dataName);
    int GetGroupIndex(std::string_view groupName) const;
    std::vector<std::string> GetGroupNames() const;
    int AddAnimationCurve(DataCurve curve);
    std::vector<std::string> GetAllAiNameArray() const { return AiNames; }
    void SetAllAiNameArray(std::vector<std::string> names) { AiNames = std::move(names); }
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    int TableCount() const;
    // Throw std::out_of_range for a table number outside the container.
    int RowCount(int group) const;
    int ColumnCount(int group) const;
    DataType ColumnType(int group, int value) const;

private:
    using KeyHash = GameDataKeyHash;

    [[noreturn]] static void ThrowMiss(int group, int data, int value);
    void CheckTable(int group) const;
    template <class Map>
    static const typename Map::mapped_type& Find(const Map& map, int group, int data, int value);

    std::string_view TableName(int group) const;
    std::string_view Property(int group, int value) const;
    std::string_view RowName(int group, int data) const;
    std::string_view Cell(int group, int data, int value) const;
    bool HasRow(int group, int data) const;
    int FindRow(int group, std::string_view dataName) const;
    int LinkSlots(int group, int data) const;
    // Table number and name of the linked row, nullopt for an empty slot.
    std::optional<std::pair<int, std::string_view>> LinkTarget(int group, int data, int link) const;
    std::span<const int> LinkValues(int group, int data, int link) const;
    std::pair<int, int> LinkedRow(int group, int data, int link) const;

    void ClearCaches();
    void LoadCell(int group, int data, int value);
    void CheckType(int group, int data, int value, DataType expected) const;
    int IntRule(int group, int data, int value) const;
    int ListRule(int group, int data, int value) const;
    std::pair<int, int> ElementRule(int group, int data, int value) const;
    engine::Color32 ColorRule(int group, int data, int value) const;
    float FloatRule(int group, int data, int value) const;
    std::optional<std::string> SpriteRule(int group, int data, int value) const;

    std::unordered_map<GameDataKey, int, KeyHash> _globalIntDict;
    std::unordered_map<GameDataKey, float, KeyHash> _globalFloatDict;
    std::unordered_map<GameDataKey, std::optional<std::string>, KeyHash> _globalStringDict;
    std::unordered_map<GameDataKey, std::pair<int, int>, KeyHash> _globalTwoTupleDict;
    std::unordered_map<GameDataKey, engine::Color32, KeyHash> _globalColorDict;
    std::unordered_map<std::string, int> _globalAiNameDict;
    bool mHadLoaded_ = false;

    // One formatter for all containers: main thread only.
    static std::string sStaticSB_;
};

}  // namespace game
