/*
 * Compiles a folder of CSV tables, with an optional Container.json beside them, into a
 * GameDataContainer and its JSON text. One Packing object serves one run: it reads the shared
 * header, reads and sorts the tables, creates all tables with their named rows, and only then
 * fills in cells and links, which may refer to any table. Problems go into one error list with
 * file, line and column, and the run carries on after them, so a single run can report many.
 * LoadData, and the JSON text after it, are reached only when that list is empty.
 */
#include "tools/gamedata/GameDataPacker.h"

#include "framework/data/GameDataCellText.h"
#include "platform/engine/TextLines.h"
#include "platform/engine/Utf16.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace game {

namespace {

namespace fs = std::filesystem;
using Text = GameDataCellText;

// The words a @type line may use. BuildTable compares them exactly, so upper and lower case
// matter.
constexpr std::array<std::pair<std::string_view, DataType>, 16> kTypeNames{{
    {"Int", DataType::ElementTypeInt},
    {"String", DataType::ElementTypeString},
    {"List", DataType::ElementDataList},
    {"Data", DataType::ElementDataTypeElement},
    {"Scene", DataType::ElementTypeScene},
    {"Animation", DataType::ElementDataAniAction},
    {"Ai", DataType::ElementTypeAI},
    {"Texture", DataType::ElementTypeTexture},
    {"Prefab", DataType::ElementTypePrefeb},
    {"Mesh", DataType::ElementTypeMesh},
    {"Shader", DataType::ElementTypeShader},
    {"Color32", DataType::ElementTypeColor},
    {"AnimationCurve", DataType::ElementTypeAnimatinCurve},
    {"Asset", DataType::ElementTypeAsset},
    {"Float", DataType::ElementTypeFloat},
    {"Sprite", DataType::ElementTypeSprite},
}};

// Nothing means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and empty text give
// nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The fields of one line: comma-separated, a field in double quotes may hold commas
// and doubled quotes. `open` tells whether a quote was left open at the line's end.
std::vector<std::string> Fields(std::string_view line, bool& open) {
    // Starting with one field means that even an empty line yields one. The line a,"b,c",d gives
    // the three fields a and b,c and d, and a comma at the end of a line adds an empty last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens a quoted part only at the start of a field; later in an unquoted field
            // it is an ordinary character, so 5"x stays as written.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    open = quoted;
    return fields;
}

// Recognises a float already in its stored form, four bytes of two hex digits each, such as
// 00-00-80-3F.
bool IsHexBytes(std::string_view text) {
    const auto parts = Text::Split(text, "-");
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
               return p.size() == 2 && Text::ParseHexByte(p).has_value();
           });
}

// One authored table as read from its file.
struct Source {
    // The first cell is the row's name, so the value of column c sits at cells[c + 1]; cells
    // beyond the last column are links. The line number counts from 1 and serves the error
    // messages.
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    fs::path file;
    int number = 0;
    std::string name;
    std::string exportName;
    // The key is removed from these cells, so column c is at index c here, one less than in a row.
    std::map<std::string, std::pair<int, std::vector<std::string>>> headers;  // key -> (line, cells)
    std::vector<Row> rows;
};

class Packing {
public:
    Packing(const fs::path& folder, const fs::path& resRoot) : folder_(folder), resRoot_(resRoot) {}

    GameDataPacker::Result Run() {
        GameDataPacker::Result result;
        result.container = std::make_unique<GameDataContainer>();
        // A borrowed pointer: the result owns the container, and moving the result out does not
        // move the container itself.
        container_ = result.container.get();
        ReadContainerFile(result.paths);
        ReadSources();
        for (const auto& source : sources_) BuildTable(source);
        // This needs a second pass, because a link may lead to a row of a later table and that
        // row's object must exist by then. Table g of the container belongs to source g because
        // BuildTable appends one table per source, in order.
        for (std::size_t g = 0; g < sources_.size(); ++g) FillRows(sources_[g], *container_->gameDataElements[g]);
        if (errors_.empty()) {
            try {
                container_->LoadData(true);
            } catch (const std::exception& e) {
                errors_.push_back(fmt::format("{}: {}", folder_.string(), e.what()));
            }
        }
        result.errors = std::move(errors_);
        return result;
    }

private:
    void Error(const fs::path& file, int line, int column, std::string_view what) {
        errors_.push_back(fmt::format("{}:{}:{}: {}", file.string(), line, column, what));
    }

    void ReadContainerFile(GameDataAssetPaths& paths) {
        const fs::path file = folder_ / "Container.json";
        // The header file is optional; without it there are no asset paths and no curves from it.
        if (!fs::exists(file)) return;
        try {
            const auto text = ReadFile(file);
            // A file that cannot be read is parsed as empty text, which throws, so it is reported
            // in the same way as malformed JSON.
            auto header = GameDataAsset::FromDocument(nlohmann::json::parse(text.value_or("")), &paths, false);
            container_->bVornGameData = header->bVornGameData;
            // The curves must be in place before FillRows, since Cell checks curve numbers against
            // their count.
            container_->AnimationCurves = std::move(header->AnimationCurves);
        } catch (const std::exception& e) {
            Error(file, 1, 1, e.what());
        }
        if (!paths.AiAsset.empty()) ReadAiNames(paths.AiAsset);
    }

    void ReadAiNames(const std::string& assetPath) {
        const fs::path file = resRoot_ / (assetPath + ".json");
        try {
            const auto doc = nlohmann::json::parse(ReadFile(file).value_or(""));
            // The set comes into being only once the file has parsed. If parsing fails, it stays
            // unset and Cell skips its AI check, so one bad asset does not add an error for each
            // AI cell.
            aiNames_.emplace();
            for (const auto& ai : doc.at("allAIs")) aiNames_->insert(ai.value("name", std::string()));
        } catch (const std::exception& e) {
            Error(file, 1, 1, fmt::format("the AI asset does not read: {}", e.what()));
        }
    }

    void ReadSources() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_, ec)) {
            if (entry.path().extension() != ".csv") continue;
            const std::string stem = entry.path().stem().string();
            const auto underscore = stem.find('_');
            // The first underscore divides the name: 12_Hero_Base.csv is table 12, called
            // Hero_Base. Without an underscore the whole stem is tried as a number, and the next
            // test rejects the file.
            const auto number = ParseNumber<int>(std::string_view(stem).substr(0, underscore));
            if (underscore == std::string::npos || !number || *number < 0 || underscore + 1 == stem.size()) {
                Error(entry.path(), 1, 1, "a table file is named <number>_<name>.csv");
                continue;
            }
            Source source;
            source.file = entry.path();
            source.number = *number;
            source.name = stem.substr(underscore + 1);
            ReadSource(source);
            sources_.push_back(std::move(source));
        }
        if (ec) Error(folder_, 1, 1, fmt::format("cannot list the folder: {}", ec.message()));
        std::sort(sources_.begin(), sources_.end(),
                  [](const Source& a, const Source& b) { return a.number < b.number; });
        // A table's number must equal its position, since the position is its index in the
        // container. Numbers 0, 1, 3 report the 3 where 2 is expected, and with 0, 1, 1 the
        // repeated 1 is reported in the same way.
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            if (sources_[i].number != static_cast<int>(i)) {
                Error(sources_[i].file, 1, 1,
                      fmt::format("table number {} where {} is expected: numbers run from 0 without gaps",
                                  sources_[i].number, i));
            }
        }
    }

    void ReadSource(Source& source) {
        const auto text = ReadFile(source.file);
        if (!text) {
            Error(source.file, 1, 1, "cannot read the file");
            return;
        }
        const auto lines = engine::SplitLines(*text);  // a quoted field does not span lines
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = static_cast<int>(i) + 1;
            // Skipped lines still count towards the line numbers in messages. The '#' test looks
            // at the raw line, so a row whose name starts with '#' can be written in quotes.
            if (lines[i].empty() || lines[i].front() == '#') continue;
            bool open = false;
            std::vector<std::string> cells = Fields(lines[i], open);
            if (open) {
                Error(source.file, line, static_cast<int>(cells.size()), "a quoted cell does not end on its line");
                continue;
            }
            if (cells.empty()) continue;
            // The packed container is JSON text, which holds UTF-8 only.
            const auto notText = std::find_if(cells.begin(), cells.end(), [](const std::string& cell) {
                return engine::Utf16::InvalidAt(cell) != std::string_view::npos;
            });
            if (notText != cells.end()) {
                const std::size_t at = engine::Utf16::InvalidAt(*notText);
                Error(source.file, line, static_cast<int>(notText - cells.begin()) + 1,
                      fmt::format("the cell is not UTF-8 text (byte 0x{:02X} at its byte {})",
                                  static_cast<unsigned char>((*notText)[at]), at + 1));
                continue;
            }
            // This test comes after unquoting, so a first cell starting with '@' is a header line
            // even when quoted.
            if (cells[0].starts_with('@')) {
                std::string key = cells[0];
                cells.erase(cells.begin());
                // On a repeated key the first line is kept and the later one only reported.
                if (!source.headers.emplace(key, std::pair{line, std::move(cells)}).second) {
                    Error(source.file, line, 1, fmt::format("a second {} line", key));
                }
                continue;
            }
            if (cells[0].empty()) {
                Error(source.file, line, 1, "a row without a name");
                continue;
            }
            source.rows.push_back(Source::Row{line, std::move(cells)});
        }
        for (const auto& [key, header] : source.headers) {
            if (key != "@table" && key != "@name" && key != "@export" && key != "@type" && key != "@property") {
                Error(source.file, header.first, 1, fmt::format("unknown header line {}", key));
            }
        }
    }

    // Returns exactly `columns` cells, so the names, exports and properties can be indexed
    // alongside the types. With three columns, a and b are padded with an empty third cell, and
    // empty cells past the third are dropped without an error.
    std::vector<std::string> HeaderCells(const Source& source, const char* key, std::size_t columns) {
        const auto it = source.headers.find(key);
        if (it == source.headers.end()) return std::vector<std::string>(columns);
        std::vector<std::string> cells = it->second.second;
        while (cells.size() > columns && cells.back().empty()) cells.pop_back();
        if (cells.size() > columns) {
            // The key fills column 1 of the file, so the first surplus cell, at index `columns`,
            // is column `columns` + 2 counted from 1.
            Error(source.file, it->second.first, static_cast<int>(columns) + 2,
                  fmt::format("{} has more cells than the table has columns", key));
        }
        cells.resize(columns);
        return cells;
    }

    void BuildTable(const Source& source) {
        auto table = std::make_unique<DataTypeElement>();
        table->dataName = source.name;
        const auto exportLine = source.headers.find("@table");
        table->exportName = exportLine != source.headers.end() && !exportLine->second.second.empty()
                                ? exportLine->second.second.front()
                                : source.name;
        table->gameDataContainer = engine::Ref<GameDataContainer>(container_);
        // The @type line alone sets the number of columns. Empty cells at its end are dropped, but
        // an empty one between two types is an unknown type.
        std::size_t columns = 0;
        if (const auto types = source.headers.find("@type"); types != source.headers.end()) {
            auto cells = types->second.second;
            while (!cells.empty() && cells.back().empty()) cells.pop_back();
            columns = cells.size();
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const auto known = std::find_if(kTypeNames.begin(), kTypeNames.end(),
                                                [&](const auto& t) { return t.first == cells[c]; });
                if (known == kTypeNames.end()) {
                    Error(source.file, types->second.first, static_cast<int>(c) + 2,
                          fmt::format("unknown column type \"{}\"", cells[c]));
                }
                // An unknown type is stored as a string type to keep the types in step with the
                // columns. Cell accepts any text for it, so the rows add no further errors about
                // that column.
                table->types.push_back(known == kTypeNames.end() ? DataType::ElementTypeString : known->second);
            }
        } else if (!source.rows.empty()) {
            Error(source.file, 1, 1, "a table with rows needs a @type line");
        }
        table->typeNames = HeaderCells(source, "@name", columns);
        table->typeExports = HeaderCells(source, "@export", columns);
        table->typePropertys = HeaderCells(source, "@property", columns);
        for (std::size_t c = 0; c < columns; ++c) {
            if (table->types[c] == DataType::ElementDataTypeElement &&
                std::none_of(sources_.begin(), sources_.end(),
                             [&](const Source& s) { return s.name == table->typePropertys[c]; })) {
                const auto prop = source.headers.find("@property");
                Error(source.file, prop == source.headers.end() ? 1 : prop->second.first, static_cast<int>(c) + 2,
                      fmt::format("the element column names no table \"{}\"", table->typePropertys[c]));
            }
        }
        // The rows get their names here but no values yet; the names are enough for links from
        // other tables to find them.
        for (const auto& row : source.rows) {
            auto object = std::make_unique<DataScriptBase>();
            object->dataName = row.cells[0];
            object->typeName = source.number;
            object->gameDataContainer = engine::Ref<GameDataContainer>(container_);
            table->gameDataElements.push_back(std::move(object));
        }
        container_->gameDataElements.push_back(std::move(table));
    }

    // The pointer leads into sources_, which is not changed once ReadSources has finished.
    const Source* SourceNamed(std::string_view name) const {
        for (const auto& s : sources_) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }

    // The stored text of a cell, or nullopt after reporting why it is wrong.
    std::optional<std::string> Cell(DataType type, std::string_view property, const std::string& text) {
        switch (type) {
            case DataType::ElementTypeInt:
            case DataType::ElementDataList:
            case DataType::ElementTypeAnimatinCurve: {
                // An empty number cell is allowed and stays empty.
                if (text.empty()) return text;
                const auto n = Text::ParseInt(text);
                if (!n) return Fail("\"{}\" is not an integer", text);
                // A curve cell is an index: with 3 curves, 0 to 2 are accepted.
                if (type == DataType::ElementTypeAnimatinCurve &&
                    (*n < 0 || *n >= static_cast<int>(container_->AnimationCurves.size()))) {
                    return Fail("curve {} is not in the container's {} curves", *n, container_->AnimationCurves.size());
                }
                return text;
            }
            case DataType::ElementDataTypeElement: {
                const Source* target = SourceNamed(property);
                // An empty cell refers to no row. A property that names no table was already
                // reported once by BuildTable, so it is not reported again for each row.
                if (text.empty() || !target) return text;
                const bool found = std::any_of(target->rows.begin(), target->rows.end(),
                                               [&](const Source::Row& r) { return r.cells[0] == text; });
                if (!found) return Fail("no row \"{}\" in table \"{}\"", text, property);
                return text;
            }
            case DataType::ElementTypeColor: {
                // The commas belong to the value, so in the file the cell needs quotes, as in
                // "255,0,0,255"; otherwise it would split into four cells. An empty colour is an
                // error.
                const auto parts = Text::Split(text, ",");
                const bool ok = parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
                                    return Text::ParseByte(p).has_value();
                                });
                if (!ok) return Fail("\"{}\" is not a colour of four bytes r,g,b,a", text);
                return text;
            }
            case DataType::ElementTypeFloat: {
                // Text already in the byte form is kept as it stands, and a decimal is converted:
                // 1.5 becomes 00-00-C0-3F. Unlike an integer cell, a float cell may not be empty.
                if (IsHexBytes(text)) return text;
                const auto f = ParseNumber<float>(text);
                if (!f) return Fail("\"{}\" is not a number", text);
                return GameDataPacker::FloatCell(*f);
            }
            case DataType::ElementTypeSprite:
                if (!text.empty() && Text::Split(text, Text::kSpriteSeparator).size() != 2) {
                    return Fail("\"{}\" is not <sprite>{}<atlas address>", text, Text::kSpriteSeparator);
                }
                return text;
            case DataType::ElementTypeAI:
                if (!text.empty() && aiNames_ && !aiNames_->contains(text)) return Fail("no AI named \"{}\"", text);
                return text;
            default:
                return text;
        }
    }

    template <class... A>
    std::nullopt_t Fail(fmt::format_string<A...> f, A&&... a) {
        // Cell does not know its position in the file, so the message waits here until FillRows
        // adds file, line and column. It must be read before the next failure overwrites it.
        failure_ = fmt::format(f, std::forward<A>(a)...);
        return std::nullopt;
    }

    void FillRows(const Source& source, DataTypeElement& table) {
        const std::size_t columns = table.types.size();
        for (std::size_t r = 0; r < source.rows.size(); ++r) {
            const auto& row = source.rows[r];
            // Row r and object r belong together because BuildTable created the objects in row
            // order.
            DataScriptBase& object = *table.gameDataElements[r];
            for (std::size_t c = 0; c < columns; ++c) {
                // A row may stop early; its missing cells count as empty text and are checked as
                // such.
                const std::string text = c + 1 < row.cells.size() ? row.cells[c + 1] : std::string();
                const auto cell = Cell(table.types[c], table.typePropertys[c], text);
                if (!cell) Error(source.file, row.line, static_cast<int>(c) + 2, failure_);
                // A rejected cell still stores its raw text, so each object keeps one value per
                // column.
                object.propertyValue.push_back(cell.value_or(text));
            }
            // With three columns, cells 0 to 3 are the name and the values, and links start at
            // index 4, which is column 5 in messages. The min keeps the iterator inside a row that
            // ends before that.
            std::vector<std::string> links(
                row.cells.begin() + static_cast<std::ptrdiff_t>(std::min(row.cells.size(), columns + 1)),
                row.cells.end());
            while (!links.empty() && links.back().empty()) links.pop_back();
            for (std::size_t k = 0; k < links.size(); ++k) {
                AddLink(object, links[k], source.file, row.line, static_cast<int>(columns + k) + 2);
            }
        }
    }

    // The text Hero/Knight|3|5 links to row Knight of table Hero with the values 3 and 5. The
    // first slash divides the two names, so a row name may contain a slash but a table name may
    // not. Each problem ends the method before the row is touched.
    void AddLink(DataScriptBase& row, std::string_view text, const fs::path& file, int line, int column) {
        const auto parts = Text::Split(text, "|");
        const auto slash = parts[0].find('/');
        LinkValueContainer values;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto v = Text::ParseInt(parts[i]);
            if (!v) return Error(file, line, column, fmt::format("link value \"{}\" is not an integer", parts[i]));
            values.valueList.push_back(*v);
        }
        if (slash == std::string_view::npos) {
            return Error(file, line, column, fmt::format("link \"{}\" is not <table>/<row>|<value>...", text));
        }
        const std::string_view tableName = parts[0].substr(0, slash);
        const std::string_view rowName = parts[0].substr(slash + 1);
        const int table = container_->GetGroupIndex(tableName);
        if (table < 0) return Error(file, line, column, fmt::format("link to a missing table \"{}\"", tableName));
        const int target = container_->gameDataElements[static_cast<std::size_t>(table)]->GetDataIndex(rowName);
        if (target < 0) {
            return Error(file, line, column,
                         fmt::format("link to a missing row \"{}\" of table \"{}\"", rowName, tableName));
        }
        // Both lists grow together and only after all checks have passed, so link k and its values
        // share an index.
        row.extraLinks.emplace_back(container_->GetGameData(table, target));
        row.extraValues.push_back(std::move(values));
    }

    fs::path folder_;
    fs::path resRoot_;
    GameDataContainer* container_ = nullptr;
    std::vector<Source> sources_;
    // Unset means that no AI list was loaded and names go unchecked; an empty set would reject
    // each named AI.
    std::optional<std::set<std::string>> aiNames_;
    std::vector<std::string> errors_;
    std::string failure_;
};

}  // namespace

GameDataPacker::Result GameDataPacker::Pack(const fs::path& folder, const fs::path& resRoot) {
    return Packing(folder, resRoot).Run();
}

bool GameDataPacker::PackText(const fs::path& folder, const fs::path& resRoot, std::string& text,
                              std::vector<std::string>& errors) {
    Result result = Pack(folder, resRoot);
    errors = std::move(result.errors);
    // The caller's text stays untouched on failure, while its error list is replaced in either
    // case.
    if (!errors.empty()) return false;
    text = GameDataAsset::ToJson(*result.container, result.paths);
    return true;
}

std::string GameDataPacker::FloatCell(float value) {
    std::uint32_t bits;
    // Copying the bytes reads the float's bit pattern without breaking the aliasing rules. The
    // lowest byte is written first on any machine: 1.0 is 0x3F800000 and gives 00-00-80-3F.
    std::memcpy(&bits, &value, sizeof bits);
    return fmt::format("{:02X}-{:02X}-{:02X}-{:02X}", bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF, bits >> 24);
}

}  // namespace game
