// The localisation table: texts by key, one column per language, read from the resource
// "Localization" (a comma-separated file) on first use, or from text a caller hands over.
//
//   KEY,English,EnglishUS,French
//   #Play,Play,Play,Jouer
//   "#Hello, you",Hello,"Hi, you",Bonjour
//
// The first row names the languages (as the engine names system languages, plus
// "EnglishUS"); the first language is in force until another is set. Fields may be quoted
// (a quote inside is doubled) to hold commas; the two characters \n in a text become a line
// break. A row with the wrong number of fields or bad quoting is skipped with one console
// line giving its line number. A key missing from the table reads as the key itself (one
// console line per key); an empty cell reads as the first language's text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Localization {
public:
    // The languages of the table's columns, in file order.
    static const std::vector<std::string>& knownLanguages();
    // The language in force ("" when the table is empty).
    static const std::string& language();
    // Puts a known language in force (its name compared without regard to case); an unknown
    // name leaves the language as it is, with one console line.
    static void SetLanguage(std::string_view name);
    // The text for the key in the language in force.
    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);

    // Replaces the table with this file's text; `source` names it in console lines. Returns
    // the number of rows loaded.
    static int Load(std::string_view text, std::string_view source);
    // Back to the first state: nothing loaded; the resource is read again on next use.
    static void Reset();

    static constexpr const char* ResourcePath = "Localization";
};

}  // namespace ui
