/*
 * Converts data-table containers between their JSON form and memory, and loads packaged ones by
 * path. Load passes the text through FromTextAsset and FromJson to FromDocument, which reads
 * curves and tables and then connects the links between rows. The helpers throw with the position
 * of the damage, and FromJson turns that into a log entry and a null result. ToJson writes the
 * same layout back, so a field added to one direction needs its counterpart in the other.
 */
#include "framework/data/GameDataAsset.h"

#include "framework/data/ListContainer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace game {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A stored 32-bit integer; the JSON library would truncate fractions and wrap large
// numbers without a word.
bool IsInt32(const Json& v) {
    // Unsigned values are compared before any conversion: 2147483647 passes and 2147483648 fails.
    // Read as int64, the largest 64-bit value would become -1 and slip through.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    // Also rejects floating-point numbers such as 1.0, even when their value is whole.
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

// Reads one field. A missing or null field gives the fallback, while a field of the wrong type
// throws with its key in the message.
template <class T>
T Get(const Json& object, const char* key, T fallback = {}) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    bool ints = true;
    if constexpr (std::is_same_v<T, int>) ints = IsInt32(*it);
    if constexpr (std::is_same_v<T, std::vector<int>>) {
        // A value that is not an array passes here on purpose, so that the conversion below
        // reports the type mismatch instead of a misleading integer error.
        ints = !it->is_array() || std::all_of(it->begin(), it->end(), IsInt32);
    }
    if (!ints) throw std::runtime_error(fmt::format("field \"{}\" holds a number that is not a 32-bit integer", key));
    try {
        return it->get<T>();
    } catch (const Json::exception& e) {
        throw std::runtime_error(fmt::format("field \"{}\": {}", key, e.what()));
    }
}

// The list under `key` (empty when absent), read in place: copying a subtree would
// recurse as deep as a damaged document nests.
const Json& List(const Json& object, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::runtime_error(fmt::format("field \"{}\" is not a list", key));
    return *it;
}

// Guards the field readers: find on a number or list finds nothing, so a damaged entry would
// otherwise read as all defaults. It returns its argument so that it can wrap a value inside a
// call.
const Json& Object(const Json& value, const char* what) {
    if (!value.is_object()) throw std::runtime_error(fmt::format("{} is not an object", what));
    return value;
}

// Reads the path out of {"$asset": path}. A missing or null reference gives an empty path, which
// AssetRef writes as null again.
std::string AssetPath(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_object() || !it->contains("$asset") || !(*it)["$asset"].is_string()) {
        throw std::runtime_error(fmt::format("field \"{}\" is not an asset reference", key));
    }
    return (*it)["$asset"].get<std::string>();
}

OrderedJson AssetRef(const std::string& path) {
    return path.empty() ? OrderedJson(nullptr) : OrderedJson{{"$asset", path}};
}

// "<table>/<row>" of a link; nullopt when the text is not of that form.
std::optional<std::pair<int, int>> ParseRowRef(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    int t = 0, r = 0;
    const auto a = std::from_chars(text.data(), text.data() + slash, t);
    const auto b = std::from_chars(text.data() + slash + 1, text.data() + text.size(), r);
    // Each number must fill its side of the slash completely: "3/12" gives table 3 and row 12,
    // while "3", "/4" and "3/12x" give nullopt.
    if (a.ec != std::errc() || a.ptr != text.data() + slash || b.ec != std::errc() ||
        b.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return std::pair{t, r};
}

// A link whose target may not have been read yet. The row pointer stays valid while the tables
// grow, because rows are held by unique_ptr and only the owning pointers move.
struct PendingLink {
    DataScriptBase* row;
    std::size_t slot;
    std::string ref;
};

std::unique_ptr<DataScriptBase> ReadRow(const Json& doc, GameDataContainer* owner, std::vector<PendingLink>& links) {
    if (!doc.is_object()) throw std::runtime_error("a row is not an object");
    auto row = std::make_unique<DataScriptBase>();
    row->dataName = Get<std::string>(doc, "dataName");
    row->typeName = Get<int>(doc, "typeName");
    row->propertyValue = Get<std::vector<std::string>>(doc, "propertyValue");
    for (const auto& values : List(doc, "extraValues")) {
        row->extraValues.push_back(
            LinkValueContainer{Get<std::vector<int>>(Object(values, "link values"), "valueList")});
    }
    const Json& refs = List(doc, "extraLinks");
    // Slots are made for null links too, so that link i stays beside entry i of extraValues.
    row->extraLinks.resize(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (refs[i].is_null()) continue;
        if (!refs[i].is_object() || !refs[i].contains("$ref") || !refs[i]["$ref"].is_string()) {
            throw std::runtime_error(fmt::format("link {} is not a row reference", i));
        }
        // Only the reference text is kept here; FromDocument fills the slot once all tables exist.
        links.push_back(PendingLink{row.get(), i, refs[i]["$ref"].get<std::string>()});
    }
    row->gameDataContainer = engine::Ref<GameDataContainer>(owner);
    return row;
}

std::unique_ptr<DataTypeElement> ReadTable(const Json& doc, GameDataContainer* owner, std::vector<PendingLink>& links) {
    if (!doc.is_object()) throw std::runtime_error("a table is not an object");
    auto table = std::make_unique<DataTypeElement>();
    table->dataName = Get<std::string>(doc, "dataName");
    table->exportName = Get<std::string>(doc, "exportName");
    table->typeNames = Get<std::vector<std::string>>(doc, "typeNames");
    table->typeExports = Get<std::vector<std::string>>(doc, "typeExports");
    table->typePropertys = Get<std::vector<std::string>>(doc, "typePropertys");
    // The number is not checked against the named column types; an unknown one is kept and ToJson
    // writes it back unchanged.
    for (int type : Get<std::vector<int>>(doc, "types")) table->types.push_back(static_cast<DataType>(type));
    table->gameDataContainer = engine::Ref<GameDataContainer>(owner);
    const Json& rows = List(doc, "gameDataElements");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        try {
            table->gameDataElements.push_back(ReadRow(rows[r], owner, links));
        } catch (const std::exception& e) {
            // Prefixes the row's position. The caller adds the table's, so a message begins like
            // "table 2: row 5:".
            throw std::runtime_error(fmt::format("row {}: {}", r, e.what()));
        }
    }
    return table;
}

// An empty path means no reference, so it gives an empty Ref without asking Resources.
template <class T>
engine::Ref<T> LoadAsset(const std::string& path) {
    return path.empty() ? engine::Ref<T>() : engine::Resources::Load<T>(path);
}

using RowRefs = std::unordered_map<const DataScriptBase*, std::string>;

OrderedJson RowJson(const DataScriptBase& row, const RowRefs& rowRefs) {
    OrderedJson values = OrderedJson::array();
    for (const auto& v : row.extraValues) values.push_back(OrderedJson{{"valueList", v.valueList}});
    OrderedJson refs = OrderedJson::array();
    for (const auto& link : row.extraLinks) {
        const auto it = rowRefs.find(link.get());
        // An empty link, or one to a row outside the container, is not in the map and is written
        // as null. ReadRow leaves such a slot empty.
        refs.push_back(it == rowRefs.end() ? OrderedJson(nullptr) : OrderedJson{{"$ref", it->second}});
    }
    return OrderedJson{{"$type", "DataScriptBase"},          {"dataName", row.dataName}, {"typeName", row.typeName},
                       {"propertyValue", row.propertyValue}, {"extraValues", values},    {"extraLinks", refs}};
}

}  // namespace

// Throws on a malformed document, so a caller gets a complete container or none. A link to a
// missing row is the exception: it is logged and left empty.
std::unique_ptr<GameDataContainer> GameDataAsset::FromDocument(const Json& doc, GameDataAssetPaths* paths,
                                                               bool loadAssets) {
    if (!doc.is_object()) throw std::runtime_error("the document is not an object");
    auto container = std::make_unique<GameDataContainer>();
    container->bVornGameData = Get<bool>(doc, "bVornGameData");
    GameDataAssetPaths refs{AssetPath(doc, "AiAsset"), AssetPath(doc, "dataListTypes"),
                            AssetPath(doc, "actorTypeList")};
    for (const auto& curve : List(doc, "AnimationCurves")) {
        DataCurve c;
        for (const auto& key : List(Object(curve, "a curve"), "keys")) {
            const Json& k = Object(key, "a curve key");
            c.keys.push_back(DataCurveKey{Get<float>(k, "time"), Get<float>(k, "value"), Get<float>(k, "inTangent"),
                                          Get<float>(k, "outTangent"), Get<int>(k, "tangentMode"),
                                          Get<int>(k, "weightedMode"), Get<float>(k, "inWeight"),
                                          Get<float>(k, "outWeight")});
        }
        container->AnimationCurves.push_back(std::move(c));
    }
    const Json& tables = List(doc, "gameDataElements");
    std::vector<PendingLink> links;
    for (std::size_t g = 0; g < tables.size(); ++g) {
        try {
            // Tables and rows keep a reference to the container while it is still being filled.
            // Its address stays the same when the unique_ptr is returned.
            container->gameDataElements.push_back(ReadTable(tables[g], container.get(), links));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("table {}: {}", g, e.what()));
        }
    }
    // Runs after the last table is read, since a row may link to a later row or table.
    for (const auto& link : links) {
        const auto at = ParseRowRef(link.ref);
        DataScriptBase* target = at ? container->GetGameData(at->first, at->second) : nullptr;
        if (!target) {
            // The slot stays empty, as a link to a deleted row reads.
            engine::Log::Warningf("GameData: row \"{}\" links to missing row \"{}\"", link.row->dataName, link.ref);
            continue;
        }
        link.row->extraLinks[link.slot] = engine::Ref<DataScriptBase>(target);
    }
    // actorTypeList is not loaded even when loadAssets is set; its path is only handed back
    // through paths.
    if (loadAssets) {
        container->AiAsset = LoadAsset<AIDataStruct>(refs.AiAsset);
        container->dataListTypes = LoadAsset<ListContainer>(refs.dataListTypes);
    }
    // Moved last because the loads above still use refs. If anything throws earlier, the caller's
    // paths stay untouched.
    if (paths) *paths = std::move(refs);
    return container;
}

std::unique_ptr<GameDataContainer> GameDataAsset::FromJson(std::string_view text, std::string_view name,
                                                           GameDataAssetPaths* paths) {
    // Both parse errors and the helpers' exceptions end here, so callers test for null instead of
    // catching.
    try {
        auto container = FromDocument(Json::parse(text), paths);
        container->SetName(std::string(name));
        return container;
    } catch (const std::exception& e) {
        engine::Log::Errorf("GameData: \"{}\" is not a data-table container: {}", name, e.what());
        return nullptr;
    }
}

engine::Ref<GameDataContainer> GameDataAsset::FromTextAsset(const engine::TextAsset& text, std::string_view name) {
    auto container = FromJson(text.text(), name);
    if (!container) return {};
    // Ownership passes from the unique_ptr to the engine's object system, and the caller holds a
    // Ref.
    return engine::Ref<GameDataContainer>(engine::Object::Adopt(std::move(container)));
}

engine::Ref<GameDataContainer> GameDataAsset::Load(std::string_view path) {
    // Kept for the life of the program, one entry per path. The std::less<> comparator lets find
    // take the string_view without building a string.
    static std::map<std::string, engine::Ref<GameDataContainer>, std::less<>> loaded;
    // An entry whose Ref no longer holds an object counts as not loaded, and the container is read
    // again.
    if (const auto it = loaded.find(path); it != loaded.end() && it->second) return it->second;
    const auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Errorf("GameData: the packaged container \"{}\" is missing", path);
        return {};
    }
    auto container = FromTextAsset(*text, path);
    // The parsed container is all that is kept; its text would only double the memory.
    engine::Resources::UnloadAsset(text.get());
    // insert_or_assign replaces such an emptied entry, where a plain insert would keep it.
    // Failures are not stored, so the next call tries again.
    if (container) loaded.insert_or_assign(std::string(path), container);
    return container;
}

// Writes the outer structure by hand to put each table and each row on its own line, and leaves
// the inner values to the JSON library. Asset paths come from the paths argument; the container's
// own asset references are not consulted.
std::string GameDataAsset::ToJson(const GameDataContainer& container, const GameDataAssetPaths& paths) {
    OrderedJson curves = OrderedJson::array();
    for (const auto& curve : container.AnimationCurves) {
        OrderedJson keys = OrderedJson::array();
        for (const auto& k : curve.keys) {
            keys.push_back(OrderedJson{{"time", k.time},
                                       {"value", k.value},
                                       {"inTangent", k.inTangent},
                                       {"outTangent", k.outTangent},
                                       {"tangentMode", k.tangentMode},
                                       {"weightedMode", k.weightedMode},
                                       {"inWeight", k.inWeight},
                                       {"outWeight", k.outWeight}});
        }
        curves.push_back(OrderedJson{{"keys", keys}});
    }
    RowRefs rowRefs;
    for (std::size_t g = 0; g < container.gameDataElements.size(); ++g) {
        const auto& rows = container.gameDataElements[g]->gameDataElements;
        // Row 5 of table 2 gets "2/5", the form ParseRowRef reads. The map must cover all tables
        // before the first row is written, because links may point forward.
        for (std::size_t r = 0; r < rows.size(); ++r) rowRefs.emplace(rows[r].get(), fmt::format("{}/{}", g, r));
    }
    std::string out = "{\n";
    out += fmt::format(" \"$type\": \"GameDataContainer\",\n \"bVornGameData\": {},\n", container.bVornGameData);
    out += fmt::format(" \"AiAsset\": {},\n", AssetRef(paths.AiAsset).dump());
    out += fmt::format(" \"dataListTypes\": {},\n", AssetRef(paths.dataListTypes).dump());
    out += fmt::format(" \"actorTypeList\": {},\n", AssetRef(paths.actorTypeList).dump());
    out += " \"gameDataElements\": [";
    for (std::size_t g = 0; g < container.gameDataElements.size(); ++g) {
        const DataTypeElement& table = *container.gameDataElements[g];
        std::vector<int> types;
        for (DataType t : table.types) types.push_back(static_cast<int>(t));
        // The ordered JSON type keeps the keys in the order given here, which makes the output
        // stable.
        OrderedJson head{{"$type", "DataTypeElement"},
                         {"dataName", table.dataName},
                         {"exportName", table.exportName},
                         {"typeNames", table.typeNames},
                         {"typeExports", table.typeExports},
                         {"typePropertys", table.typePropertys},
                         {"types", types}};
        std::string text = head.dump();
        // Drops the closing brace of the dumped head so that the row list can follow as one more
        // field; the "]}" below closes both.
        text.pop_back();
        out += g == 0 ? "\n  " : ",\n  ";
        out += text + ",\"gameDataElements\":[";
        for (std::size_t r = 0; r < table.gameDataElements.size(); ++r) {
            // The comma goes before each row except the first, so none trails after the last.
            out += (r == 0 ? "\n   " : ",\n   ") + RowJson(*table.gameDataElements[r], rowRefs).dump();
        }
        out += table.gameDataElements.empty() ? "]}" : "\n  ]}";
    }
    out += container.gameDataElements.empty() ? "],\n" : "\n ],\n";
    // The doubled brace is fmt's escape for one literal brace, which closes the object opened at
    // the start of out.
    out += fmt::format(" \"AnimationCurves\": {}\n}}\n", curves.dump());
    return out;
}

}  // namespace game
