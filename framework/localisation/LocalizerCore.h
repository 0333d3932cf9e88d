#pragma once

#include "framework/CsvSerialization.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What both localisers share: tables read from CSV text whose "KEY" row names the language columns, and the
// current language. Every table's rows are stored by language name (in the order languages were first met),
// so tables whose headers order the languages differently still read the right column; a table without a
// language fills that column with the key, as a short row does.
class LocalizerCore {
public:
    static constexpr std::string_view HeaderToken = "KEY";

    // Deserialises into `table`; a text without a "KEY" row clears it. "\n" (backslash, n) becomes a newline.
    void LoadData(std::string_view text, CsvTable& table);
    // The text of a packaged text resource (released after reading), or none.
    static std::optional<std::string> LoadAsset(std::string_view path);

    // Sets the language and its index in the header (-1 when there is none); does not save.
    void SetLanguage(const std::string& lang);
    // The token's text in the current language from the first table holding it; none when no table does.
    std::optional<std::string> Find(const std::vector<const CsvTable*>& tables, std::string_view token) const;

    void Clear();

    std::string _language;
    int _langId = -1;
    std::vector<std::string> _header;
    CsvTable _statics;

private:
    int LanguageColumn() const;

    std::vector<std::string> languages_;  // the column order of every stored row
};

}  // namespace game
