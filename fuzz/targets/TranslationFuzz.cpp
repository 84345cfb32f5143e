// Translation files of the foundation library, read as the translator and its labels use
// them: the UTF-8 check, the entries as written and reversed, every text through the
// placeholders and both case forms. The case forms also get the raw bytes, as a label's
// design-time text may hold anything.
#include "FuzzEngine.h"
#include "FuzzTarget.h"
#include "lib/translation/TextCase.h"
#include "lib/translation/TranslationFile.h"
#include "lib/translation/Translator.h"

WOOL_FUZZ_TARGET(translation) {
    woolfuzz::FuzzEngine::Get();
    const std::string_view text = woolfuzz::Text(data, size);
    lib::TranslationFile::IsValidUtf8(text);
    lib::TextCase::Upper(text);
    lib::TextCase::Lower(text);
    for (const bool reversed : {false, true}) {
        for (const auto& [key, value] : lib::TranslationFile::Parse(text, reversed).strings) {
            lib::TextCase::Upper(lib::Translator::AutoReplace(value));
            lib::TextCase::Lower(value);
        }
    }
    woolfuzz::FuzzEngine::Clear();
}
