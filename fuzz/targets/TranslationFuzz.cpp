// Translation files of the foundation library, read as they are and reversed.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "lib/translation/TranslationFile.h"

WOOL_FUZZ_TARGET(translation) {
    for (const bool reversed : {false, true}) lib::TranslationFile::Parse(woolfuzz::Text(data, size), reversed);
}
