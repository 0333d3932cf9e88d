/*
 * Serves dialogue texts from a static table held apart from the main one. Lookups and edits reach
 * the shared state through Core, which sets the default language and loads the CSV on first use.
 * Loading ends by choosing the language saved in the file cache, and Get then searches that one
 * table. A runtime reset drops the state, so the next call loads it again.
 */
#include "framework/localisation/DialogLocalizer.h"

#include "framework/FileCache.h"
#include "framework/FileUtility.h"
#include "framework/localisation/LocalizerCore.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

namespace game {
namespace {

struct DialogState {
    LocalizerCore core;
    bool initialised = false;
};

DialogState& Raw() {
    static DialogState state;
    return state;
}

LocalizerCore& Core() {
    DialogState& s = Raw();
    if (!s.initialised) {
        // The static local registers the hook once per process, although this branch runs again
        // after each reset.
        static const bool hooked = [] {
            engine::Runtime::AddResetHook([] { DialogLocalizer::Internal_Reset(); });
            return true;
        }();
        (void)hooked;
        // Must be set before ReloadCSV, which calls Core itself and would otherwise recurse
        // without end.
        s.initialised = true;
        s.core._language = std::string(DialogLocalizer::DefaultLanguage);
        DialogLocalizer::ReloadCSV();
    }
    return s.core;
}

}  // namespace

void DialogLocalizer::Internal_Reset() {
    Raw().core = LocalizerCore();
    Raw().initialised = false;
}

const std::string& DialogLocalizer::Language() {
    return Core()._language;
}

void DialogLocalizer::Language(const std::string& value) {
    if (!value.empty() && value != Core()._language) SetLanguage(value);
}

void DialogLocalizer::SetLanguage(const std::string& lang) {
    Core().SetLanguage(lang);
}

void DialogLocalizer::ReloadCSV() {
    LocalizerCore& core = Core();
    core.Clear();
    if (auto text = LoadAsset(DefaultStaticSourcePath); text && !text->empty()) core.LoadData(*text, core._statics);
    // Comes after the load because the language index is looked up in the header just read. A
    // missing asset leaves the header empty and the index at -1.
    SetLanguage(FileCache::LoadString(SettingsKey, DefaultLanguage));
}

std::optional<std::string> DialogLocalizer::Get(std::string_view token, bool returnTokenOnFail) {
    LocalizerCore& core = Core();
    // An unknown language answers with the token even when returnTokenOnFail is false.
    if (core._langId == -1) return std::string(token);
    if (auto text = core.Find({&core._statics}, token)) return text;
    if (returnTokenOnFail) return std::string(token);
    return std::nullopt;
}

std::optional<std::string> DialogLocalizer::LoadAsset(std::string_view path) {
    return LocalizerCore::LoadAsset(path);
}

void DialogLocalizer::LoadData(std::string_view text, CsvTable& table) {
    Core().LoadData(text, table);
}

bool DialogLocalizer::AddKeyWithoutWriting(const std::string& textID, const std::string& text) {
    LocalizerCore& core = Core();
    if (core._statics.Contains(textID)) return false;
    // An empty text falls back to the key, so the new row shows its own name.
    std::string cell = text.empty() ? textID : text;
    if (cell.find(',') != std::string::npos) cell = "\"" + cell + "\"";
    core._statics.Set(textID, std::vector<std::string>(core._header.size(), cell));
    return false;
}

void DialogLocalizer::WritingFile() {
    std::string file;
    for (const auto& [key, cells] : Core()._statics.rows()) {
        file += "\"" + key + "\"";
        for (const std::string& c : cells) file += ",\"" + c + "\"";
        file += '\n';
    }
    FileUtility::Write(engine::StringFormat::Format("Resources{0}{1}.csv", "/", DefaultStaticSourcePath), file);
}

}  // namespace game
