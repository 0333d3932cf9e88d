#pragma once

#include "framework/CsvSerialization.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A second, independent table for dialogue texts; it reads the saved language but never saves it.
class DialogLocalizer {
public:
    static constexpr std::string_view HeaderToken = "KEY";
    static constexpr std::string_view DefaultStaticSourcePath = "Localizations/DialogLocalization";
    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view SettingsKey = "lg.locale";

    static const std::string& Language();
    static void Language(const std::string& value);
    static void SetLanguage(const std::string& lang);
    static void ReloadCSV();
    static std::optional<std::string> Get(std::string_view token, bool returnTokenOnFail);
    static std::optional<std::string> LoadAsset(std::string_view path);
    static void LoadData(std::string_view text, CsvTable& table);
    // Adds a row without writing; always answers false.
    static bool AddKeyWithoutWriting(const std::string& textID, const std::string& text = {});
    // Rewrites the project file of the table.
    static void WritingFile();

    static void Internal_Reset();
};

}  // namespace game
