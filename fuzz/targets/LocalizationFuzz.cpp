// The localisation table (resource "Localization"), read and then looked up.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "ui/languagetable/Localization.h"

WOOL_FUZZ_TARGET(localization) {
    woolfuzz::FuzzEngine::Get();
    ui::Localization::Load(woolfuzz::Text(data, size), "fuzz");
    for (const std::string& language : ui::Localization::knownLanguages()) {
        ui::Localization::SetLanguage(language);
        ui::Localization::Get("#Play");
    }
    ui::Localization::Reset();
}
