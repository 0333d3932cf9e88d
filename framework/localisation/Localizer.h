#pragma once

#include "framework/CsvSerialization.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's text table: one column per language, looked up by key in the current language. Dynamic tables
// (added at run time) are searched before the static one. The language is kept in "lg.locale" of the file
// cache. Initialises itself on first use.
class Localizer {
public:
    static constexpr std::string_view HeaderToken = "KEY";
    static constexpr std::string_view DefaultStaticSourcePath = "Localization";
    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view SettingsKey = "lg.locale";
    static constexpr std::string_view OnLocalizeMethodName = "OnLocalize";

    static const std::string& Language();
    // Applies a non-empty, different language and raises OnLanguageChangeEvent; anything else changes nothing.
    static void Language(const std::string& value);
    // Sets and saves the language (no event).
    static void SetLanguage(const std::string& lang);
    static void RelocalizeUi();
    static void ReloadLanguage();
    static void ReloadCSV();

    // The token itself while the language is unknown; none (or the token, when asked) for a missing key.
    static std::optional<std::string> Get(std::string_view token, bool returnTokenOnFail);
    static std::string Get(std::string_view token) { return *Get(token, true); }
    // n = |count|: 1 → "<token>-plural-one", 2..4 → "-plural-two", 0 or more than 4 → "-plural-many";
    // the token's own text when that key is missing.
    static std::string GetPlural(int count, std::string_view token);
    // The text re-flowed for right-to-left display when the language is "AR" (any case), else unchanged.
    static std::string GetARText(std::string_view srcText, float width, float fontSize);
    // The re-flow itself: words go in front of the line until the line would pass width × 1.85 / fontSize − 1.
    static std::string ReflowRightToLeft(std::string_view text, float width, float fontSize);
    static bool IsRightToLeft();

    static const std::vector<std::string>& GetLanguages();
    static int GetLanguageIndex();

    static void AddStaticSource(std::string_view path);
    static void AddDynamicSource(std::string_view path);
    // Rows of later tables never replace rows already added (logged).
    static void AddDynamicSources(const std::vector<std::string>& paths);
    static void UnloadDynamics();
    // Authoring aid: adds a row to the static table and rewrites "Resources/Localization.csv".
    static bool AddKey(const std::string& textID, const std::string& text = {}, const std::string& source = {});

    static std::optional<std::string> LoadAsset(std::string_view path);
    static void LoadData(std::string_view text, CsvTable& table);

    static engine::Event<std::string>& OnLanguageChangeEvent();

    // Forget everything; the next use initialises again (tests, and Runtime::Reset).
    static void Internal_Reset();
};

}  // namespace game
