/*
 * Parses CSV text into tables and finds a token's text in the current language. LoadData rewrites
 * each row from its file's column order into one shared order, which Find relies on to read tables
 * with different headers. The public index follows the loaded header instead, so it may differ
 * from the column used for lookups.
 */
#include "framework/localisation/LocalizerCore.h"

#include "framework/Service.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

#include <algorithm>

namespace game {
namespace {

int IndexIn(const std::vector<std::string>& list, std::string_view name) {
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void UnescapeNewlines(std::string& s) {
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
}

}  // namespace

// Leaves the language and its index alone. Tables held elsewhere must be cleared or reloaded too,
// since their rows follow the order dropped here.
void LocalizerCore::Clear() {
    _statics.Clear();
    _header.clear();
    languages_.clear();
}

void LocalizerCore::LoadData(std::string_view text, CsvTable& table) {
    Service<CsvSerialization>::Get()->Deserialize(text, table);
    const CsvTable::Cells* headerRow = table.Find(HeaderToken);
    if (!headerRow) {
        table.Clear();
        return;
    }
    // Copied because the loop below rewrites the "KEY" row that headerRow points to.
    std::vector<std::string> header = *headerRow;
    for (std::string& name : header) UnescapeNewlines(name);
    // New languages are appended at the end, so columns of tables loaded earlier keep their
    // positions.
    for (const std::string& name : header)
        if (IndexIn(languages_, name) < 0) languages_.push_back(name);

    std::vector<int> columnOf;  // stored column → this table's column
    // With languages English, AR, Spanish and a header AR, English this gives 1, 0, -1; the -1
    // makes the Spanish cell fall back to the key.
    for (const std::string& name : languages_) columnOf.push_back(IndexIn(header, name));
    for (auto& [key, cells] : table.rows()) {
        std::vector<std::string> stored;
        stored.reserve(columnOf.size());
        for (int column : columnOf) {
            std::string cell =
                column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : key;
            UnescapeNewlines(cell);
            stored.push_back(std::move(cell));
        }
        cells = std::move(stored);
    }

    _header = std::move(header);
    // The index follows the header that was loaded last, so it always matches GetLanguages().
    if (!_language.empty()) {
        int index = IndexIn(_header, _language);
        // A table without the current language keeps an index that was already valid, so lookups
        // do not turn into bare tokens.
        if (index >= 0 || _langId < 0) _langId = index;
    }
}

std::optional<std::string> LocalizerCore::LoadAsset(std::string_view path) {
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    // The text is copied out before the asset is unloaded.
    std::string text = asset->text();
    engine::Resources::UnloadAsset(asset.get());
    return text;
}

void LocalizerCore::SetLanguage(const std::string& lang) {
    _language = lang;
    _langId = IndexIn(_header, lang);
}

int LocalizerCore::LanguageColumn() const {
    return IndexIn(languages_, _language);
}

std::optional<std::string> LocalizerCore::Find(const std::vector<const CsvTable*>& tables,
                                               std::string_view token) const {
    int column = LanguageColumn();
    // The first table holding the token decides. If its row is too short for the language, the
    // token is returned and later tables are not tried.
    for (const CsvTable* table : tables) {
        const CsvTable::Cells* cells = table->Find(token);
        if (!cells) continue;
        if (column >= 0 && column < static_cast<int>(cells->size())) return (*cells)[static_cast<std::size_t>(column)];
        return std::string(token);
    }
    return std::nullopt;
}

}  // namespace game
