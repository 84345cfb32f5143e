// The library's string-table translator. It finds the languages the build carries (the
// translation files "lang/<code>.txt" in the resources folder, see TranslationFile), picks
// one from the player's stored choice ("LanguageCode" in the preference store) or the
// device's system language, falling back to "en", and answers lookups by key with
// placeholders such as "{version}" or "{date}" replaced. It also keeps font substitutions
// per language, steps through the languages in a cycle, can store every text reversed (to
// spot untranslated texts on screen), and reports keys missing from any language. Every
// successful (re)load is announced with EVENT_LANGUAGE_CHANGED on the event bus.
//
// It leans on the build information (which resources exist, the version), the developer
// log, the preference store and the engine's text resources and fonts. It does not lay
// out text or pick fonts by itself: LabelTranslate and GfxTranslate bring it to the screen.
//
// Started on first use of any operation except HasKey and the two read-only properties.
// After NotRequired (before first use) it keeps no tables: lookups return their defaults.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/application/ApplicationState.h"

namespace engine {
class Font;
}

namespace lib {

class Translator {
public:
    static constexpr std::string_view EVENT_LANGUAGE_CHANGED = "TranslatorLanguageChanged";
    static constexpr std::string_view kLanguageCodeKey = "LanguageCode";
    static constexpr std::string_view kFolder = "lang/";
    static constexpr std::string_view kFallbackCode = "en";

    static inline bool initialised = false;

    static void Init();
    // Keeps no string tables from the start on; only before the first use.
    static void NotRequired();

    // The codes whose translation file the build carries, sorted.
    static const std::vector<std::string>& AvailableLanguages();
    static void SetLanguage(std::string_view languageCode);
    static void NextLanguage();
    static void PrevLanguage();
    static void SetReverseMode(bool reverseMode);

    // The text for the key with its placeholders replaced; nothing, with one line, when the
    // key has no translation.
    static std::optional<std::string> Str(std::string_view key);
    // The same, with the default returned unchanged when the key has no translation.
    static std::string Str(std::string_view key, std::string_view defaultValue);
    // Longest text AutoReplace reads or gives, in bytes (a label draws at most
    // engine::Font::kMaxTextBytes of it); longer text is cut, with one line.
    static constexpr std::size_t kMaxExpandedBytes = 16384;
    // Placeholders without a value named one line each; the rest are counted in one line.
    static constexpr std::size_t kMaxMissingLines = 8;
    // Stores value under "{" + key + "}".
    static void SetAutoReplacement(std::string_view key, std::string_view value);
    // The text with each placeholder that has a value replaced by it.
    static std::string AutoReplace(std::string_view input);
    static bool HasKey(std::string_view key);

    static std::string SystemLanguageCode();
    static std::string GetLanguageCode(engine::SystemLanguage language);

    static void RegisterFontReplacement(std::string_view languageCode, const std::shared_ptr<engine::Font>& fromFont,
                                        const std::shared_ptr<engine::Font>& toFont);
    // The substitute for the current language and this font's name, else the font itself.
    static std::shared_ptr<engine::Font> GetFont(const std::shared_ptr<engine::Font>& originalFont);

    // Available languages, replacements and every language's missing keys, to the developer log.
    static void Report();

    // Read-only views; reading them does not start the service.
    static const std::string& currentLanguageCode() { return currentLanguageCode_; }
    static bool reversed() { return reversed_; }

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();
    static std::optional<std::string> Lookup(std::string_view key, std::optional<std::string_view> defaultValue);
    static void ReloadLanguage();
    static void CycleLanguage(int direction);
    static void StoreLanguage();
    static std::string StoredLanguageCode();
    static void LogUnlessSilent(const std::string& message);
    static void RefreshAutomaticReplacements();
    static std::string* FindReplacement(std::string_view placeholder);

    static inline std::string currentLanguageCode_;
    static inline bool reversed_ = false;
    static inline std::vector<std::string> availableLanguages;
    static inline std::optional<std::map<std::string, std::string>> strings;
    // Placeholder with braces to its text, in the order first set.
    static inline std::optional<std::vector<std::pair<std::string, std::string>>> autoReplacements;
    static inline std::map<std::string, std::shared_ptr<engine::Font>> replaceFonts;
    static inline bool required = true;
    static inline bool silent = false;
};

}  // namespace lib
