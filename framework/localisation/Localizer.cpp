/*
 * Keeps the game's static and dynamic text tables with the current language, and answers lookups
 * from them. The first call that goes through State loads the static table and applies the saved
 * language. Table parsing and column choice are left to LocalizerCore, while this code adds
 * saving, the change event, plurals and right-to-left flow. Language(value) sets and saves first
 * and raises the event afterwards, so listeners already read the new language.
 */
#include "framework/localisation/Localizer.h"

#include "framework/FileCache.h"
#include "framework/FileUtility.h"
#include "framework/localisation/LocalizerCore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Utf16.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace game {
namespace {

struct LocalizerState {
    LocalizerCore core;
    CsvTable _dynamics;
    engine::Event<std::string> OnLanguageChangeEvent;
    bool initialised = false;
};

LocalizerState& Raw() {
    static LocalizerState state;
    return state;
}

// Initialises on demand. The flag is set before ReloadCSV because that call comes back here
// through State, SetLanguage and LoadData; with the flag still false it would recurse endlessly.
LocalizerState& State() {
    LocalizerState& s = Raw();
    if (!s.initialised) {
        static const bool hooked = [] {
            engine::Runtime::AddResetHook([] { Localizer::Internal_Reset(); });
            return true;
        }();
        (void)hooked;
        s.initialised = true;
        s.core._language = std::string(Localizer::DefaultLanguage);
        Localizer::ReloadCSV();
    }
    return s;
}

// A missing or empty asset returns early and leaves the table as it was.
void LoadInto(std::string_view path, CsvTable& table) {
    std::optional<std::string> text = Localizer::LoadAsset(path);
    if (!text || text->empty()) return;
    Localizer::LoadData(*text, table);
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which UTF-8 bytes can give where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool IsWhite(char16_t c) {
    // 0x3000 is the ideographic space and 0xA0 the no-break space, so both split words here too.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x3000 || c == 0xA0;
}

}  // namespace

engine::Event<std::string>& Localizer::OnLanguageChangeEvent() {
    // Uses Raw rather than State, so subscribing does not trigger the table load.
    return Raw().OnLanguageChangeEvent;
}

void Localizer::Internal_Reset() {
    // Goes through Raw, since State would initialise everything just before it is dropped. The
    // event object is not touched here.
    LocalizerState& s = Raw();
    s.core = LocalizerCore();
    s._dynamics.Clear();
    s.initialised = false;
}

const std::string& Localizer::Language() {
    return State().core._language;
}

void Localizer::Language(const std::string& value) {
    engine::Debug::Log("language : " + value);
    if (value.empty() || value == State().core._language) return;
    SetLanguage(value);
    RelocalizeUi();
}

void Localizer::SetLanguage(const std::string& lang) {
    engine::Debug::Log("set language : " + lang);
    State().core.SetLanguage(lang);
    FileCache::SaveString(SettingsKey, lang);
}

void Localizer::RelocalizeUi() {
    State().OnLanguageChangeEvent.Invoke(State().core._language);
}

void Localizer::ReloadLanguage() {
    SetLanguage(FileCache::LoadString(SettingsKey, DefaultLanguage));
}

void Localizer::ReloadCSV() {
    LocalizerState& s = State();
    // Clearing the core also forgets the shared column order, so the dynamic rows stored in that
    // order have to go as well.
    s.core.Clear();
    s._dynamics.Clear();
    LoadInto(DefaultStaticSourcePath, s.core._statics);
    SetLanguage(FileCache::LoadString(SettingsKey, DefaultLanguage));
}

std::optional<std::string> Localizer::Get(std::string_view token, bool returnTokenOnFail) {
    LocalizerState& s = State();
    if (s.core._langId == -1) return std::string(token);
    // The order of the list is the priority: a dynamic row hides a static one with the same key.
    if (auto text = s.core.Find({&s._dynamics, &s.core._statics}, token)) return text;
    if (returnTokenOnFail) return std::string(token);
    return std::nullopt;
}

// The {0} in the form is filled with the token, not the count: -3 gives n = 3 and, for "gem", the
// key "gem-plural-two". A {0} inside the text found stays for the caller to fill.
std::string Localizer::GetPlural(int count, std::string_view token) {
    long n = std::labs(static_cast<long>(count));
    const char* form = n == 1 ? "{0}-plural-one" : (n >= 2 && n <= 4) ? "{0}-plural-two" : "{0}-plural-many";
    if (auto text = Get(engine::StringFormat::Format(form, token), false)) return *text;
    return Get(token);
}

bool Localizer::IsRightToLeft() {
    return Upper(Language()) == "AR";
}

std::string Localizer::GetARText(std::string_view srcText, float width, float fontSize) {
    if (srcText.empty()) return {};
    if (!IsRightToLeft()) return std::string(srcText);
    return ReflowRightToLeft(srcText, width, fontSize);
}

std::string Localizer::ReflowRightToLeft(std::string_view text, float width, float fontSize) {
    // Roughly the number of characters per line. A font size of zero or less gives 0 and avoids
    // the division, so each word of positive length starts a new line.
    float capacity = fontSize > 0 ? width * 1.85f / fontSize - 1 : 0;
    // Lengths are counted in UTF-16 units because an Arabic letter takes several bytes in UTF-8
    // and would count more than once.
    std::u16string units = engine::Utf16::ToUtf16(text);
    std::vector<std::u16string> words(1);
    // Each white character opens a new word, so double spaces yield empty words, and line breaks
    // already in the text are treated like spaces.
    for (char16_t c : units) {
        if (IsWhite(c))
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    // A word with a closing tag is measured from its first '>' to the "</": "<b>ab</b>" has them
    // at 2 and 5 and counts 3, not 9.
    auto wordLength = [](const std::u16string& w) {
        std::size_t tag = w.find(u"</");
        if (tag == std::u16string::npos) return static_cast<int>(w.size());
        std::size_t close = w.find(u'>');
        return static_cast<int>(tag) - (close == std::u16string::npos ? -1 : static_cast<int>(close));
    };
    std::vector<std::u16string> lines;
    std::u16string line;
    int lineLength = 0;
    for (const std::u16string& word : words) {
        int length = wordLength(word);
        // Example: width 50 and size 10 give 8.25. For "one two three" the line length grows to 4,
        // then 8; "three" would make 13, so "two one " is closed and "three" starts the next line.
        if (capacity < static_cast<float>(lineLength + length)) {
            lines.push_back(line);
            line = word;
            lineLength = length;
        } else {
            // Prepending builds the line in reverse word order. The added space counts towards the
            // length, and the first word placed on the empty line keeps it at its end.
            line = word + u" " + line;
            lineLength += length + 1;
        }
    }
    if (!line.empty()) lines.push_back(line);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += engine::Utf16::ToUtf8(lines[i]);
    }
    return out;
}

const std::vector<std::string>& Localizer::GetLanguages() {
    return State().core._header;
}
int Localizer::GetLanguageIndex() {
    return State().core._langId;
}

void Localizer::AddStaticSource(std::string_view path) {
    LoadInto(path, State().core._statics);
}
void Localizer::AddDynamicSource(std::string_view path) {
    LoadInto(path, State()._dynamics);
}

void Localizer::AddDynamicSources(const std::vector<std::string>& paths) {
    LocalizerState& s = State();
    for (const std::string& path : paths) {
        // Each source is read into its own table so that its keys can be compared with those
        // already present. The "KEY" row is stored like any other, so a second source with a
        // header logs a repeat for it.
        CsvTable scratch;
        LoadInto(path, scratch);
        for (auto& [key, cells] : scratch.rows()) {
            if (s._dynamics.Contains(key)) {
                engine::Log::Warning("**** AddDynamicSources Repeat Key " + key);
                continue;
            }
            s._dynamics.Set(key, cells);
        }
    }
}

void Localizer::UnloadDynamics() {
    State()._dynamics.Clear();
}

bool Localizer::AddKey(const std::string& textID, const std::string& text, const std::string&) {
    LocalizerState& s = State();
    if (s.core._statics.Contains(textID)) return false;
    std::string cell = text.empty() ? textID : text;
    if (cell.find(',') != std::string::npos) cell = "\"" + cell + "\"";
    // The new row gets the same cell for each language in the current header.
    s.core._statics.Set(textID, std::vector<std::string>(s.core._header.size(), cell));
    std::string file;
    for (const auto& [key, cells] : s.core._statics.rows()) {
        file += key;
        for (const std::string& c : cells) file += ",\"" + c + "\"";
        file += '\n';
    }
    FileUtility::Write("Resources/Localization.csv", file);
    return true;
}

std::optional<std::string> Localizer::LoadAsset(std::string_view path) {
    return LocalizerCore::LoadAsset(path);
}

void Localizer::LoadData(std::string_view text, CsvTable& table) {
    State().core.LoadData(text, table);
}

}  // namespace game
