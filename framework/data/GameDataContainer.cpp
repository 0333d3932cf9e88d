/*
 * Answers typed lookups by table, row and column over two storages: table objects in asset mode,
 * or a protobuf message when useProtoData is set. Small accessors such as RowCount, Cell and
 * LinkTarget hide the difference, and the rest is mostly built on them. LoadData walks the cells
 * once and parses numbers, colours, sprites and row references into dictionaries keyed by
 * position; those getters throw for a key that was not loaded. Text columns, counts and links are
 * read from the storage on each call and need no load, except that AI names resolve through a
 * dictionary LoadData fills.
 */
#include "framework/data/GameDataContainer.h"

#include "GameDataProto.pb.h"

#include "framework/data/GameDataCellText.h"
#include "framework/data/GameDataError.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace game {

// One scratch string shared by all containers. SpriteRule clears it before use and returns a copy,
// so loads have to run one at a time.
std::string GameDataContainer::sStaticSB_;

namespace {

using Text = GameDataCellText;

// These types are served straight from the cell. LoadCell has no case for them, so they never
// enter a dictionary.
bool IsTextColumn(DataType type) {
    switch (type) {
        case DataType::ElementTypeString:
        case DataType::ElementTypeAI:
        case DataType::ElementTypeTexture:
        case DataType::ElementTypePrefeb:
        case DataType::ElementTypeMesh:
        case DataType::ElementTypeShader:
        case DataType::ElementTypeAsset:
            return true;
        default:
            return false;
    }
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

template <class List>
bool InRange(const List& list, int i) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. The cast of size() lets the same test serve vectors and protobuf repeated fields, whose
    // size is an int.
    return i >= 0 && Index(i) < static_cast<std::size_t>(list.size());
}

}  // namespace

GameDataContainer::GameDataContainer() = default;
GameDataContainer::~GameDataContainer() = default;

void GameDataContainer::ThrowMiss(int group, int data, int value) {
    throw GameDataArgumentError(fmt::format("({}, {}, {})", group, data, value));
}

// A key is missing when the position does not exist, when the column has another kind of type, or
// when LoadData has not run. The returned reference points into the dictionary and dies with the
// next rebuild.
template <class Map>
const typename Map::mapped_type& GameDataContainer::Find(const Map& map, int group, int data, int value) {
    const auto it = map.find(GameDataKey{group, data, value});
    if (it == map.end()) ThrowMiss(group, data, value);
    return it->second;
}

int GameDataContainer::GetGameDataInt(int group, int data, int value) const {
    return Find(_globalIntDict, group, data, value);
}

// Shares the integer dictionary with plain integers and curve indices. The value is already
// zero-based: a cell "3" answers 2, and -1 means no entry.
int GameDataContainer::GetGameDataList(int group, int data, int value) const {
    return Find(_globalIntDict, group, data, value);
}

float GameDataContainer::GetGameDataFloat(int group, int data, int value) const {
    return Find(_globalFloatDict, group, data, value);
}

// Nullopt means the cell was loaded but is empty or malformed; a position that was never loaded
// throws instead. The view points into the dictionary, so it must not be kept across a reload.
std::optional<std::string_view> GameDataContainer::GetGameDataSprite(int group, int data, int value) const {
    const auto& key = Find(_globalStringDict, group, data, value);
    if (!key) return std::nullopt;
    return std::string_view(*key);
}

engine::Color32 GameDataContainer::GetGameDataColor(int group, int data, int value) const {
    return Find(_globalColorDict, group, data, value);
}

const DataCurve& GameDataContainer::GetGameDataAnimationCurve(int group, int data, int value) const {
    const int index = Find(_globalIntDict, group, data, value);
    // LoadCell stores the index unchecked, so the range is tested here, at use. Curves may
    // therefore be added after the load.
    if (!InRange(AnimationCurves, index)) {
        throw std::out_of_range(fmt::format("curve {} of ({}, {}, {}) is beyond the {} curves", index, group, data,
                                            value, AnimationCurves.size()));
    }
    return AnimationCurves[Index(index)];
}

// The pair is a table index and a row index. {-1, -1} means the column names no known table, and
// {4, -1} means table 4 has no row of that name; neither case throws.
std::pair<int, int> GameDataContainer::GetGameDataElement(int group, int data, int value) const {
    const auto it = _globalTwoTupleDict.find(GameDataKey{group, data, value});
    if (it == _globalTwoTupleDict.end()) {
        engine::Log::Warningf("GetGameDataElement Error group {} data {} value {}", group, data, value);
        ThrowMiss(group, data, value);
    }
    return it->second;
}

std::string_view GameDataContainer::GetGameDataString(int group, int data, int value) const {
    const DataType type = ColumnType(group, value);
    if (!IsTextColumn(type)) {
        throw GameDataTypeError(fmt::format("not default: column ({}, {}) has type {}, not a text type", group, value,
                                            static_cast<int>(type)));
    }
    return Cell(group, data, value);
}

// Gives the position of the named AI in the AI asset, or -1 when the name is unknown. Without an
// AI asset, or before LoadData, the dictionary is empty and the answer is -1 for each text cell.
int GameDataContainer::GetGameDataTypeAI(int group, int data, int value) const {
    const auto it = _globalAiNameDict.find(std::string(GetGameDataString(group, data, value)));
    return it == _globalAiNameDict.end() ? -1 : it->second;
}

int GameDataContainer::GetGameDataCount(int group) const {
    return RowCount(group);
}

// A row that does not exist counts as having no links, whereas GetGameDataCount throws for a table
// that does not exist.
int GameDataContainer::GetGameDataLinkCount(int group, int data) const {
    return HasRow(group, data) ? LinkSlots(group, data) : 0;
}

// Checks row and link, then resolves the link's target by name. An empty slot gives {-1, -1}; a
// target whose row cannot be found keeps its table and gets row -1.
std::pair<int, int> GameDataContainer::LinkedRow(int group, int data, int link) const {
    if (!HasRow(group, data)) throw std::out_of_range(fmt::format("row ({}, {}) does not exist", group, data));
    if (link < 0 || link >= LinkSlots(group, data)) {
        throw std::out_of_range(fmt::format("link {} of row ({}, {}) does not exist", link, group, data));
    }
    const auto target = LinkTarget(group, data, link);
    if (!target) return {-1, -1};
    return {target->first, FindRow(target->first, target->second)};
}

std::optional<GameDataContainer::Link> GameDataContainer::GetGameDataLink(int group, int data, int value) const {
    // LinkedRow has to come first: it validates the row and the link, which LinkTarget then
    // indexes without a check. LinkTarget is asked again because an empty slot must give nullopt,
    // while a target that was not found still returns its values.
    const auto [table, row] = LinkedRow(group, data, value);
    if (!LinkTarget(group, data, value)) return std::nullopt;
    const auto values = LinkValues(group, data, value);
    // The first two values are used and further ones are ignored; GetGameDataLinkList returns them
    // all.
    if (values.size() < 2) {
        throw std::out_of_range(
            fmt::format("link {} of row ({}, {}) has {} values, not two", value, group, data, values.size()));
    }
    return Link{table, row, values[0], values[1]};
}

std::optional<GameDataContainer::LinkList> GameDataContainer::GetGameDataLinkList(int group, int data,
                                                                                  int value) const {
    const auto [table, row] = LinkedRow(group, data, value);
    if (!LinkTarget(group, data, value)) return std::nullopt;
    const auto values = LinkValues(group, data, value);
    // The values are copied out of the span, so the list stays valid independently of the
    // container's storage.
    return LinkList{table, row, std::vector<int>(values.begin(), values.end())};
}

// ---- cells of either mode ----

int GameDataContainer::TableCount() const {
    // A protobuf-mode container without a message counts as zero tables. CheckTable and HasRow
    // then refuse each index, which keeps the accessors behind them from dereferencing the null
    // pointer.
    return useProtoData ? (protoGameDataContainer ? protoGameDataContainer->gamedataelements_size() : 0)
                        : static_cast<int>(gameDataElements.size());
}

void GameDataContainer::CheckTable(int group) const {
    if (group < 0 || group >= TableCount()) {
        throw std::out_of_range(fmt::format("table {} does not exist ({} tables)", group, TableCount()));
    }
}

int GameDataContainer::RowCount(int group) const {
    CheckTable(group);
    return useProtoData ? protoGameDataContainer->gamedataelements(group).gamedataelements_size()
                        : static_cast<int>(gameDataElements[Index(group)]->gameDataElements.size());
}

int GameDataContainer::ColumnCount(int group) const {
    CheckTable(group);
    return useProtoData ? protoGameDataContainer->gamedataelements(group).types_size()
                        : static_cast<int>(gameDataElements[Index(group)]->types.size());
}

DataType GameDataContainer::ColumnType(int group, int value) const {
    const int columns = ColumnCount(group);
    if (value < 0 || value >= columns) {
        throw std::out_of_range(
            fmt::format("column {} of table {} does not exist ({} columns)", value, group, columns));
    }
    return useProtoData ? static_cast<DataType>(protoGameDataContainer->gamedataelements(group).types(value))
                        : gameDataElements[Index(group)]->types[Index(value)];
}

// Does not check the table index; callers pass one that is already known to be below TableCount.
std::string_view GameDataContainer::TableName(int group) const {
    return useProtoData ? std::string_view(protoGameDataContainer->gamedataelements(group).dataname())
                        : std::string_view(gameDataElements[Index(group)]->dataName);
}

// The property of a column, which ElementRule reads as the name of the table its cells refer to. A
// column without one gives an empty view instead of throwing, but the table itself must exist.
std::string_view GameDataContainer::Property(int group, int value) const {
    if (useProtoData) {
        const auto& table = protoGameDataContainer->gamedataelements(group);
        return InRange(table.typepropertys(), value) ? std::string_view(table.typepropertys(value))
                                                     : std::string_view();
    }
    const auto& props = gameDataElements[Index(group)]->typePropertys;
    return InRange(props, value) ? std::string_view(props[Index(value)]) : std::string_view();
}

bool GameDataContainer::HasRow(int group, int data) const {
    // The order matters: RowCount throws for a table that does not exist, so the table index is
    // tested before it is called.
    return group >= 0 && group < TableCount() && data >= 0 && data < RowCount(group);
}

std::string_view GameDataContainer::RowName(int group, int data) const {
    return useProtoData
               ? std::string_view(protoGameDataContainer->gamedataelements(group).gamedataelements(data).dataname())
               : std::string_view(gameDataElements[Index(group)]->gameDataElements[Index(data)]->dataName);
}

// The single checked way to a cell's text. A row may hold fewer cells than its table has columns,
// so the cell index is tested against the row itself. The view points into the container's
// storage.
std::string_view GameDataContainer::Cell(int group, int data, int value) const {
    if (!HasRow(group, data)) throw std::out_of_range(fmt::format("row ({}, {}) does not exist", group, data));
    if (useProtoData) {
        const auto& row = protoGameDataContainer->gamedataelements(group).gamedataelements(data);
        if (InRange(row.propertyvalue(), value)) return row.propertyvalue(value);
    } else {
        const auto& cells = gameDataElements[Index(group)]->gameDataElements[Index(data)]->propertyValue;
        if (InRange(cells, value)) return cells[Index(value)];
    }
    throw std::out_of_range(fmt::format("row ({}, {}) has no cell {}", group, data, value));
}

// A linear search by exact name, where the first of several equal names wins. A table index out of
// range gives -1, so targets taken from link data need no check beforehand.
int GameDataContainer::FindRow(int group, std::string_view dataName) const {
    if (group < 0 || group >= TableCount()) return -1;
    const int rows = RowCount(group);
    for (int r = 0; r < rows; ++r) {
        if (RowName(group, r) == dataName) return r;
    }
    return -1;
}

int GameDataContainer::LinkSlots(int group, int data) const {
    return useProtoData
               ? protoGameDataContainer->gamedataelements(group).gamedataelements(data).extralinks_size()
               : static_cast<int>(gameDataElements[Index(group)]->gameDataElements[Index(data)]->extraLinks.size());
}

// The table index and row name a link points to. Only an asset-mode slot can be empty; in protobuf
// mode each slot yields a target. All three indices must have been checked by the caller.
std::optional<std::pair<int, std::string_view>> GameDataContainer::LinkTarget(int group, int data, int link) const {
    if (useProtoData) {
        const auto& target = protoGameDataContainer->gamedataelements(group).gamedataelements(data).extralinks(link);
        return std::pair<int, std::string_view>(target.typename_(), target.dataname());
    }
    const DataScriptBase* target =
        gameDataElements[Index(group)]->gameDataElements[Index(data)]->extraLinks[Index(link)].get();
    if (!target) return std::nullopt;
    return std::pair<int, std::string_view>(target->typeName, target->dataName);
}

std::span<const int> GameDataContainer::LinkValues(int group, int data, int link) const {
    if (useProtoData) {
        const auto& row = protoGameDataContainer->gamedataelements(group).gamedataelements(data);
        // Values are stored apart from the links and may be fewer, so a valid link index still has
        // to be tested here.
        if (!InRange(row.extravalues(), link)) {
            throw std::out_of_range(fmt::format("link {} of row ({}, {}) has no values", link, group, data));
        }
        const auto& values = row.extravalues(link).valuelist();
        return {values.data(), static_cast<std::size_t>(values.size())};
    }
    const auto& extra = gameDataElements[Index(group)]->gameDataElements[Index(data)]->extraValues;
    if (!InRange(extra, link)) {
        throw std::out_of_range(fmt::format("link {} of row ({}, {}) has no values", link, group, data));
    }
    return extra[Index(link)].valueList;
}

// ---- loading ----

void GameDataContainer::ClearCaches() {
    _globalIntDict.clear();
    _globalFloatDict.clear();
    _globalStringDict.clear();
    _globalTwoTupleDict.clear();
    _globalColorDict.clear();
    _globalAiNameDict.clear();
}

void GameDataContainer::LoadData(bool forceRefresh) {
    // Both modes rebuild from empty caches, so a repeated load never meets its own keys.
    if (!forceRefresh && mHadLoaded_) return;
    // The flag goes down before the work and up only at the very end. A load that throws halfway
    // leaves it down, so the next call starts over even without forceRefresh.
    mHadLoaded_ = false;
    ClearCaches();
    const int tables = TableCount();
    for (int g = 0; g < tables; ++g) {
        const int rows = RowCount(g);
        const int columns = ColumnCount(g);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) LoadCell(g, r, c);
        }
    }
    if (AiAsset) {
        const auto& ais = AiAsset->allAIs;
        for (std::size_t i = 0; i < ais.size(); ++i) {
            // The index stored is the position in allAIs, which GetGameDataTypeAI returns. A
            // repeated name would make that answer ambiguous, so it ends the load.
            if (!_globalAiNameDict.emplace(ais[i].name, static_cast<int>(i)).second) {
                throw GameDataLoadError(
                    fmt::format("{}: AI name \"{}\" occurs twice in the AI asset", name(), ais[i].name));
            }
        }
    }
    mHadLoaded_ = true;
}

// Parses one cell by its column type and files the result under its position. The rules return
// their own fallbacks for much unreadable text; what they throw leaves here as a
// GameDataLoadError.
void GameDataContainer::LoadCell(int g, int r, int c) {
    const GameDataKey key{g, r, c};
    try {
        switch (ColumnType(g, c)) {
            case DataType::ElementTypeInt:
                _globalIntDict.emplace(key, IntRule(g, r, c));
                break;
            case DataType::ElementDataList:
                _globalIntDict.emplace(key, ListRule(g, r, c));
                break;
            case DataType::ElementDataTypeElement:
                _globalTwoTupleDict.emplace(key, ElementRule(g, r, c));
                break;
            case DataType::ElementTypeColor:
                _globalColorDict.emplace(key, ColorRule(g, r, c));
                break;
            case DataType::ElementTypeAnimatinCurve:
                // A cell that is not a number leaves no entry, so asking for that curve later
                // throws as a missing key.
                if (const auto index = Text::ParseInt(Cell(g, r, c))) _globalIntDict.emplace(key, *index);
                break;
            case DataType::ElementTypeFloat:
                _globalFloatDict.emplace(key, FloatRule(g, r, c));
                break;
            case DataType::ElementTypeSprite:
                _globalStringDict.emplace(key, SpriteRule(g, r, c));
                break;
            // Text columns and unknown type numbers are left alone; a text cell missing from its
            // row is therefore noticed when it is read, not during the load.
            default:
                break;
        }
    } catch (const GameDataLoadError&) {
        // Passed on unchanged, since such an error already names its container and cell; the
        // handler below would wrap it a second time.
        throw;
    } catch (const std::exception& e) {
        throw GameDataLoadError(fmt::format("{}: cell ({}, {}, {}) of table \"{}\" row \"{}\": {}", name(), g, r, c,
                                            TableName(g), RowName(g, r), e.what()));
    }
}

// Keeps a rule from reading a column of another type. LoadCell has already chosen the rule by
// type, so this matters for calls that arrive by another way.
void GameDataContainer::CheckType(int group, int data, int value, DataType expected) const {
    const DataType type = ColumnType(group, value);
    if (type != expected) {
        throw GameDataTypeError(fmt::format("not default: ({}, {}, {}) has type {}, the rule reads type {}", group,
                                            data, value, static_cast<int>(type), static_cast<int>(expected)));
    }
}

int GameDataContainer::IntRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementTypeInt);
    // Blank, non-numeric and overflowing text all become 0: "12" gives 12, while "12.5" gives 0.
    return Text::ParseInt(Cell(group, data, value)).value_or(0);
}

int GameDataContainer::ListRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementDataList);
    const auto n = Text::ParseInt(Cell(group, data, value));
    // Entries count from 1; subtracting in 64 bits lets the smallest integer wrap instead of overflowing.
    return n ? static_cast<int>(static_cast<long long>(*n) - 1) : -1;
}

// Turns a row name into indices. With the property "Items" naming table 4 and a cell "Sword"
// matching its row 2, the result is {4, 2}. Tables are compared by name, so reordering them needs
// a reload.
std::pair<int, int> GameDataContainer::ElementRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementDataTypeElement);
    const int table = GetGroupIndex(Property(group, value));
    if (table < 0) return {-1, -1};
    return {table, FindRow(table, Cell(group, data, value))};
}

engine::Color32 GameDataContainer::ColorRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementTypeColor);
    const auto parts = Text::Split(Cell(group, data, value), ",");
    // Too few parts throw, and LoadCell adds the cell's position. Parts beyond the fourth are
    // ignored.
    if (parts.size() < 4) throw std::out_of_range(fmt::format("colour has {} parts, not four", parts.size()));
    // A channel that is not a byte becomes 0 without an error: in "255, 300,x,128" the channels
    // are 255, 0, 0 and 128.
    const auto channel = [&](std::size_t i) { return Text::ParseByte(parts[i]).value_or(0); };
    return engine::Color32{channel(0), channel(1), channel(2), channel(3)};
}

// The cell spells the four bytes of a float in hexadecimal, lowest byte first. "00-00-80-3F" gives
// the bits 0x3F800000, which is 1.0.
float GameDataContainer::FloatRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementTypeFloat);
    const auto parts = Text::Split(Cell(group, data, value), "-");
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = i < parts.size() ? Text::ParseHexByte(parts[i]) : std::nullopt;
        if (!byte) {
            // The protobuf form has always been strict here; the asset form keeps what it read.
            if (useProtoData)
                throw GameDataLoadError(fmt::format("{}: float cell ({}, {}, {}) \"{}\" is not four hexadecimal bytes",
                                                    name(), group, data, value, Cell(group, data, value)));
            // The bytes from here on stay zero, so "00-00" reads as 0.0 in asset mode.
            break;
        }
        bytes[i] = *byte;
    }
    // Shifting fixes the byte order regardless of the machine, and memcpy moves the bits into the
    // float without breaking the aliasing rules.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                               static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::optional<std::string> GameDataContainer::SpriteRule(int group, int data, int value) const {
    CheckType(group, data, value, DataType::ElementTypeSprite);
    const std::string_view text = Cell(group, data, value);
    if (text.empty()) return std::nullopt;
    const auto parts = Text::Split(text, Text::kSpriteSeparator);
    // Exactly one separator is required; none, or more than one, gives nullopt just like an empty
    // cell.
    if (parts.size() != 2) return std::nullopt;
    sStaticSB_.clear();
    // The parts swap places: "icon-|-|-ui/atlas" becomes "ui/atlas[icon]".
    sStaticSB_.append(parts[1]).append("[").append(parts[0]).append("]");
    return sStaticSB_;
}

// ---- lookups ----

DataScriptBase* GameDataContainer::GetGameData(int group, int data) const {
    if (useProtoData || !InRange(gameDataElements, group)) return nullptr;
    const auto& rows = gameDataElements[Index(group)]->gameDataElements;
    return InRange(rows, data) ? rows[Index(data)].get() : nullptr;
}

DataTypeElement* GameDataContainer::GetGameData(std::string_view groupName) const {
    if (useProtoData) return nullptr;
    for (const auto& table : gameDataElements) {
        if (table->dataName == groupName) return table.get();
    }
    return nullptr;
}

// The counterpart for protobuf mode, null in asset mode. The pointer leads into the container's
// message and lives no longer than it does.
const PlaneGameData::ProtoDataScriptBase* GameDataContainer::GetGameDataProto(int group, int data) const {
    if (!useProtoData || !protoGameDataContainer || !InRange(protoGameDataContainer->gamedataelements(), group)) {
        return nullptr;
    }
    const auto& table = protoGameDataContainer->gamedataelements(group);
    return InRange(table.gamedataelements(), data) ? &table.gamedataelements(data) : nullptr;
}

const PlaneGameData::ProtoDataTypeElement* GameDataContainer::GetGameDataProto(std::string_view groupName) const {
    if (!useProtoData || !protoGameDataContainer) return nullptr;
    for (const auto& table : protoGameDataContainer->gamedataelements()) {
        if (table.dataname() == groupName) return &table;
    }
    return nullptr;
}

int GameDataContainer::GetDataIndexProto(const PlaneGameData::ProtoDataTypeElement& table, std::string_view dataName) {
    for (int i = 0; i < table.gamedataelements_size(); ++i) {
        if (table.gamedataelements(i).dataname() == dataName) return i;
    }
    return -1;
}

// Works in both modes. The comparison is exact, the first match wins, and -1 means no table has
// the name.
int GameDataContainer::GetGroupIndex(std::string_view groupName) const {
    const int tables = TableCount();
    for (int g = 0; g < tables; ++g) {
        if (TableName(g) == groupName) return g;
    }
    return -1;
}

std::vector<std::string> GameDataContainer::GetGroupNames() const {
    std::vector<std::string> names;
    // In protobuf mode the list is empty even when the message holds tables.
    if (useProtoData) return names;
    names.reserve(gameDataElements.size());
    for (const auto& table : gameDataElements) names.push_back(table->dataName);
    return names;
}

// Returns the index at which the curve was stored, the number a curve cell must contain to refer
// to it.
int GameDataContainer::AddAnimationCurve(DataCurve curve) {
    AnimationCurves.push_back(std::move(curve));
    return static_cast<int>(AnimationCurves.size()) - 1;
}

}  // namespace game
