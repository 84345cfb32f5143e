/*
 * Looks up texts by key in the current language's table and fills in their {name} placeholders.
 * Lookups, language switches and font calls pass through EnsureInit, so the first of them runs
 * Init, which finds the languages that have a resource, chooses one and loads its table with
 * ReloadLanguage. A switch changes the code, reloads and then stores the choice; a load that
 * succeeds sends EVENT_LANGUAGE_CHANGED so that listeners can fetch their texts again. The state
 * is static and shared by the whole program, and Reset puts it back to the start.
 */
#include "lib/translation/Translator.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>
#include <variant>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/platform/maths/Lists.h"
#include "lib/platform/objects/RuntimeObject.h"
#include "lib/platform/text/Strings.h"
#include "lib/translation/TranslationFile.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetTranslator("Translator", &Translator::Reset);

using engine::SystemLanguage;

constexpr int kPlaceholderWidth = 25;  // characters a placeholder is padded to in the report

// The two-letter code of every system language that has one.
struct LanguageCode {
    SystemLanguage language;
    std::string_view code;
};
// Init appends these codes to kFolder to find the language resources, so a code must match its
// file's name. The order here does not matter, since Init sorts what it finds.
constexpr LanguageCode kCodes[] = {
    {SystemLanguage::Afrikaans, "af"},  {SystemLanguage::Arabic, "ar"},      {SystemLanguage::Basque, "eu"},
    {SystemLanguage::Belarusian, "be"}, {SystemLanguage::Bulgarian, "bg"},   {SystemLanguage::Catalan, "ca"},
    {SystemLanguage::Chinese, "zh"},    {SystemLanguage::Czech, "cs"},       {SystemLanguage::Danish, "da"},
    {SystemLanguage::Dutch, "nl"},      {SystemLanguage::English, "en"},     {SystemLanguage::Estonian, "et"},
    {SystemLanguage::Faroese, "fo"},    {SystemLanguage::Finnish, "fi"},     {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},     {SystemLanguage::Greek, "el"},       {SystemLanguage::Hebrew, "he"},
    {SystemLanguage::Hungarian, "hu"},  {SystemLanguage::Icelandic, "is"},   {SystemLanguage::Indonesian, "id"},
    {SystemLanguage::Italian, "it"},    {SystemLanguage::Japanese, "ja"},    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Latvian, "lv"},    {SystemLanguage::Lithuanian, "lt"},  {SystemLanguage::Norwegian, "no"},
    {SystemLanguage::Polish, "pl"},     {SystemLanguage::Portuguese, "pt"},  {SystemLanguage::Romanian, "ro"},
    {SystemLanguage::Russian, "ru"},    {SystemLanguage::SerboCroatian, "sr"}, {SystemLanguage::Slovak, "sk"},
    {SystemLanguage::Slovenian, "sl"},  {SystemLanguage::Spanish, "es"},     {SystemLanguage::Swedish, "sv"},
    {SystemLanguage::Thai, "th"},       {SystemLanguage::Turkish, "tr"},     {SystemLanguage::Ukrainian, "uk"},
    {SystemLanguage::Vietnamese, "vi"},
};

// The pointer refers to the constant table, so it stays valid; null means the language has no
// code.
const std::string_view* CodeOf(SystemLanguage language) {
    for (const LanguageCode& entry : kCodes) {
        if (entry.language == language) return &entry.code;
    }
    return nullptr;
}

std::string Now(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns the number of characters written, which becomes the string's length; a
    // result that did not fit the buffer would give 0 and an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

// Calls found(open, close) at each match of "{.+?}", in order: an opening brace, at least one
// character other than a line feed, and the nearest closing brace after them.
template <class Found>
void ForEachPlaceholder(std::string_view input, const Found& found) {
    for (std::size_t open = input.find('{'); open != std::string_view::npos;) {
        // The search starts two past the brace so that at least one character lies between: "{}"
        // alone is no match, while "{}a}" matches as a whole.
        const std::size_t close = input.find('}', open + 2);
        const std::size_t lineFeed = input.find('\n', open + 1);
        if (close != std::string_view::npos && (lineFeed == std::string_view::npos || lineFeed > close)) {
            if (!found(open, close)) return;
            open = input.find('{', close + 1);
        } else {
            // No match from this brace, so the next one is tried; a line feed after one brace does
            // not hide a placeholder further on.
            open = input.find('{', open + 1);
        }
    }
}
}  // namespace

void Translator::EnsureInit() { StartOnce(initialised, &Init); }

// Has an effect only before the first use. Lookups then give their default without a "Missing"
// line, because no table exists.
void Translator::NotRequired() {
    if (initialised) return;
    required = false;
    Init();
}

// Languages outside the code table are left out of the search quietly: asking for their
// code would print "Unknown language" at every start.
void Translator::Init() {
    // Set before any other work. NotRequired calls Init directly, and the change sent by
    // ReloadLanguage can lead a listener back into Str and EnsureInit; with the flag still false
    // the start would run again.
    initialised = true;
    availableLanguages.clear();
    replaceFonts.clear();
    if (!required) {
        // The language code is still set, but strings and autoReplacements stay without a value:
        // Lookup returns the default and SetAutoReplacement does nothing.
        currentLanguageCode_ = SystemLanguageCode();
        return;
    }
    // From here both hold a value, even if no language loads. Report relies on this when it reads
    // strings directly.
    strings.emplace();
    autoReplacements.emplace();
    if (engine::Application::systemLanguage() == SystemLanguage::Unknown) {
        DevLog::Log("Translator: Warning: System language unknown");
    }
    for (int value = 0; value < engine::kSystemLanguageCount; ++value) {
        const std::string_view* code = CodeOf(static_cast<SystemLanguage>(value));
        if (code == nullptr) continue;
        const std::string text(*code);
        // The first test keeps a code from being listed twice should two languages share it, and
        // spares a second resource check.
        if (std::find(availableLanguages.begin(), availableLanguages.end(), text) == availableLanguages.end() &&
            Build::ResourceExists(std::string(kFolder) + text)) {
            availableLanguages.push_back(text);
        }
    }
    // This sorted order is also the order in which NextLanguage and PrevLanguage step.
    std::sort(availableLanguages.begin(), availableLanguages.end());
    if (availableLanguages.empty()) DevLog::Log("Translator: Warning: No language definitions found in Resources/lang/*.txt");
    currentLanguageCode_ = StoredLanguageCode();
    reversed_ = false;
    // A stored or system code without a resource gives way to English. If English has none either,
    // ReloadLanguage only logs that, and the table stays empty.
    if (std::find(availableLanguages.begin(), availableLanguages.end(), currentLanguageCode_) ==
        availableLanguages.end()) {
        currentLanguageCode_ = GetLanguageCode(SystemLanguage::English);
    }
    ReloadLanguage();
}

// The stored choice when it is text; a stored value of another kind is reported and the
// system language used instead.
std::string Translator::StoredLanguageCode() {
    const std::string key(kLanguageCodeKey);
    // The raw value is fetched so that an absent choice, a text and a value of another kind can be
    // told apart.
    const engine::PrefStore::Value* stored = engine::Engine::Current().prefs().Find(key);
    if (stored == nullptr) return SystemLanguageCode();
    if (const auto* text = std::get_if<std::string>(stored)) return *text;
    DevLog::Log("Translator: Stored " + key + " is not text; using the system language");
    return SystemLanguageCode();
}

void Translator::LogUnlessSilent(const std::string& message) {
    if (!silent) DevLog::Log(message);
}

// Each early return leaves the previous table in place and sends no change. Refused lines do not
// count as failure: the entries that could be read are used.
void Translator::ReloadLanguage() {
    const std::string path = std::string(kFolder) + currentLanguageCode_;
    if (std::find(availableLanguages.begin(), availableLanguages.end(), currentLanguageCode_) ==
        availableLanguages.end()) {
        LogUnlessSilent("Translator: Resources/" + path + ".txt not found");
        return;
    }
    const auto asset = engine::Resources::Load<engine::TextAsset>(path, true);
    if (!asset) {
        LogUnlessSilent("Translator: Error loading Resources/" + path + ".txt");
        return;
    }
    // Text that is not UTF-8 would show as garbage: the table in force stays.
    if (!TranslationFile::IsValidUtf8(asset->text)) {
        engine::Resources::Unload(path);
        LogUnlessSilent("Translator: Error loading Resources/" + path + ".txt: not UTF-8 text");
        return;
    }
    TranslationFile::Result parsed = TranslationFile::Parse(asset->text, reversed_);
    LogUnlessSilent("Translator: Loaded Resources/" + path + ".txt");
    for (const std::string& error : parsed.errors) LogUnlessSilent("Translator: " + error);
    // The parsed table owns copies of its texts, so the resource can be unloaded next.
    strings = std::move(parsed.strings);
    engine::Resources::Unload(path);
    // Sent last, because listeners may look up texts during the call and must find the new table.
    Events::Send(EVENT_LANGUAGE_CHANGED);
}

const std::vector<std::string>& Translator::AvailableLanguages() {
    EnsureInit();
    return availableLanguages;
}

void Translator::StoreLanguage() {
    engine::PlayerPrefs::SetString(std::string(kLanguageCodeKey), currentLanguageCode_);
    engine::PlayerPrefs::Save();
}

void Translator::SetLanguage(std::string_view languageCode) {
    EnsureInit();
    // Choosing the language already in use neither reloads, stores nor sends a change.
    if (languageCode == currentLanguageCode_) return;
    currentLanguageCode_ = std::string(languageCode);
    ReloadLanguage();
    StoreLanguage();
}

void Translator::NextLanguage() { CycleLanguage(1); }

void Translator::PrevLanguage() { CycleLanguage(-1); }

void Translator::CycleLanguage(int direction) {
    EnsureInit();
    if (availableLanguages.empty()) return;
    auto current = std::find(availableLanguages.begin(), availableLanguages.end(), currentLanguageCode_);
    // When the current code is not in the list, stepping counts from the first language.
    if (current == availableLanguages.end()) current = availableLanguages.begin();
    const int count = static_cast<int>(availableLanguages.size());
    int index = static_cast<int>(current - availableLanguages.begin()) + direction;
    // Wraps at both ends: with three languages, 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    currentLanguageCode_ = availableLanguages[static_cast<std::size_t>(index)];
    ReloadLanguage();
    StoreLanguage();
}

void Translator::SetReverseMode(bool reverseMode) {
    EnsureInit();
    if (reverseMode == reversed_) return;
    reversed_ = reverseMode;
    // Values are reversed while the file is parsed, so the table must be read again. The mode is
    // not stored, and Init starts with it off.
    ReloadLanguage();
}

std::optional<std::string> Translator::Str(std::string_view key) { return Lookup(key, std::nullopt); }

std::string Translator::Str(std::string_view key, std::string_view defaultValue) {
    // With a default given, Lookup returns a value on every path, so the optional can be read
    // without a test.
    return *Lookup(key, defaultValue);
}

// A text that is found goes through AutoReplace; the default is returned as given, with its
// placeholders untouched. Without a default, a missing key gives no value.
std::optional<std::string> Translator::Lookup(std::string_view key, std::optional<std::string_view> defaultValue) {
    EnsureInit();
    const auto asDefault = [&]() -> std::optional<std::string> {
        if (!defaultValue) return std::nullopt;
        return std::string(*defaultValue);
    };
    if (!strings) return asDefault();
    const auto it = strings->find(std::string(key));
    if (it != strings->end()) return AutoReplace(it->second);
    DevLog::Log("Translator: Missing " + currentLanguageCode_ + " translation for '" + std::string(key) + "'");
    return asDefault();
}

// Names are stored with their braces, as in "{date}", so a placeholder cut from the text can be
// compared directly.
std::string* Translator::FindReplacement(std::string_view placeholder) {
    if (!autoReplacements) return nullptr;
    for (auto& [name, value] : *autoReplacements) {
        if (name == placeholder) return &value;
    }
    return nullptr;
}

// The key is given without braces. Setting it again overwrites the value in its place, so a name
// appears once in the list.
void Translator::SetAutoReplacement(std::string_view key, std::string_view value) {
    EnsureInit();
    if (!autoReplacements) return;
    const std::string placeholder = "{" + std::string(key) + "}";
    if (std::string* existing = FindReplacement(placeholder)) {
        *existing = value;
    } else {
        autoReplacements->emplace_back(placeholder, std::string(value));
    }
}

// Runs for each text that holds a brace, so the time is that of the lookup. A value the
// application sets under one of these four names is overwritten at the next such text.
void Translator::RefreshAutomaticReplacements() {
    const std::pair<const char*, std::string> automatic[] = {
        {"date", Now("%Y-%m-%d")},
        {"time", Now("%H:%M:%S")},
        {"datetime", Now("%Y%m%d-%H.%M.%S")},
        {"version", Build::majorMinorRevision()},
    };
    for (const auto& [key, value] : automatic) SetAutoReplacement(key, value);
}

// One walk along the text, each placeholder replaced where it stands, so that the time grows
// with the text alone however many placeholders it holds; the text and its expansion are cut
// at kMaxExpandedBytes, and missing values are named for the first few placeholders only.
std::string Translator::AutoReplace(std::string_view input) {
    EnsureInit();
    // Text without a brace is returned before the dates and the version are built.
    if (input.find('{') == std::string_view::npos) return std::string(input);
    // Kept from before the cut, for the comparison and the message at the end.
    const std::size_t given = input.size();
    input = engine::Font::Bounded(input, kMaxExpandedBytes);
    RefreshAutomaticReplacements();
    std::string text;
    // Marks the first input byte not yet written out. In "Hi {name}!" with Ann as the value, the
    // match runs from 3 to 8: "Hi " and "Ann" are appended, copied becomes 9, and the tail "!"
    // follows after the walk. Inserted values are not searched, so braces inside them stay as they
    // are.
    std::size_t copied = 0;
    std::set<std::string_view> missing;
    ForEachPlaceholder(input, [&](std::size_t open, std::size_t close) {
        const std::string_view placeholder = input.substr(open, close - open + 1);
        text.append(input.substr(copied, open - copied));
        copied = close + 1;
        if (const std::string* value = FindReplacement(placeholder)) {
            text += *value;
        } else {
            text += placeholder;
            // The set lets a repeated placeholder be reported once. It holds views into input,
            // which stays unchanged during the walk.
            if (missing.insert(placeholder).second && missing.size() <= kMaxMissingLines) {
                DevLog::Log("Translator: Missing auto-replacement value for " + std::string(placeholder));
            }
        }
        // Returning false ends the walk once the limit is passed; the unexpanded tail added below
        // then falls to the final cut.
        return text.size() <= kMaxExpandedBytes;
    });
    text.append(input.substr(std::min(copied, input.size())));
    if (missing.size() > kMaxMissingLines) {
        DevLog::Log("Translator: and " + std::to_string(missing.size() - kMaxMissingLines) +
                      " more placeholders without a value");
    }
    // Two cases need the message: the input was shortened before the walk, or the inserted values
    // made the text too long.
    if (given > input.size() || text.size() > kMaxExpandedBytes) {
        text.resize(engine::Font::Bounded(text, kMaxExpandedBytes).size());
        DevLog::Log("Translator: text of " + std::to_string(given) + " bytes cut to " + std::to_string(text.size()) +
                      " with its placeholders replaced");
    }
    return text;
}

// Unlike Str, this neither starts the translator nor logs a missing key; before the start the
// answer is false.
bool Translator::HasKey(std::string_view key) { return strings && strings->count(std::string(key)) > 0; }

std::string Translator::SystemLanguageCode() { return GetLanguageCode(engine::Application::systemLanguage()); }

std::string Translator::GetLanguageCode(SystemLanguage language) {
    if (const std::string_view* code = CodeOf(language)) return std::string(*code);
    // Unknown gets the fallback code without a line here, since Init has its own warning for it.
    if (language != SystemLanguage::Unknown) {
        DevLog::Log("Translator: Unknown language '" + std::string(engine::Application::LanguageName(language)) + "'");
    }
    return std::string(kFallbackCode);
}

void Translator::RegisterFontReplacement(std::string_view languageCode, const std::shared_ptr<engine::Font>& fromFont,
                                         const std::shared_ptr<engine::Font>& toFont) {
    EnsureInit();
    if (!fromFont) return;
    // The key joins language and font name, such as "ja_Title", so fonts are matched by name and
    // not by object. A later registration for the same pair replaces the earlier one.
    const std::string key = std::string(languageCode) + "_" + fromFont->name;
    if (replaceFonts.count(key) > 0) DevLog::Log("Translator: Duplicate font replacement registered (" + key + ")");
    replaceFonts[key] = toFont;
}

// Callers must pass the font the text was designed with, as LabelTranslate's originalFont
// suggests: a font that is already a substitute has another name and may find no entry after the
// next switch.
std::shared_ptr<engine::Font> Translator::GetFont(const std::shared_ptr<engine::Font>& originalFont) {
    EnsureInit();
    if (!originalFont) return originalFont;
    const auto it = replaceFonts.find(currentLanguageCode_ + "_" + originalFont->name);
    return it == replaceFonts.end() ? originalFont : it->second;
}

// Switching through the languages writes the stored choice and sends a change for each.
void Translator::Report() {
    EnsureInit();
    // Mutes the load messages of the many switches below, so that they do not bury the report.
    silent = true;
    DevLog::Log("Available languages: " + Lists::Join(availableLanguages, ", "));
    DevLog::Log("Auto replacements:");
    if (autoReplacements) {
        for (const auto& [placeholder, value] : *autoReplacements) {
            DevLog::Log("  " + Strings::PadLeftAligned(placeholder, kPlaceholderWidth) + " = " + value);
        }
    }
    // A copy, because SetLanguage changes currentLanguageCode_.
    const std::string remembered = currentLanguageCode_;
    std::set<std::string> allKeys;
    // Two passes are needed: a key may appear only in the last language, so the full set must be
    // known before the first language can be checked.
    for (const std::string& code : availableLanguages) {
        SetLanguage(code);
        // The list of languages is empty unless Init has given strings a value, so the table
        // exists whenever this line runs.
        for (const auto& [key, text] : *strings) allKeys.insert(key);
    }
    for (const std::string& code : availableLanguages) {
        SetLanguage(code);
        std::vector<std::string> missing;
        for (const std::string& key : allKeys) {
            // HasKey is used because Str would log a line for each missing key.
            if (!HasKey(key)) missing.push_back(key);
        }
        if (!missing.empty()) {
            DevLog::Log("Language " + code + ": Missing translations for " + Lists::Join(missing, ", "));
        }
    }
    // Puts back the language and the stored choice while messages are still muted.
    SetLanguage(remembered);
    silent = false;
}

// The next use runs Init afresh. The stored language choice is not touched, and since required is
// true again, NotRequired has to be called anew.
void Translator::Reset() {
    initialised = false;
    currentLanguageCode_.clear();
    reversed_ = false;
    availableLanguages.clear();
    strings.reset();
    autoReplacements.reset();
    replaceFonts.clear();
    required = true;
    silent = false;
}

}  // namespace lib
