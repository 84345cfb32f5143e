// A downloaded picture as the image registry stores and loads it: the bytes land in the data
// folder, and the stored file is read back (the path check, the kind sniffed from the first
// bytes, the PNG or JPEG decoder, the texture made from the result).
#include "FuzzEngine.h"
#include "FuzzTarget.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/remote/Textures.h"

WOOL_FUZZ_TARGET(downloaded_image) {
    woolfuzz::FuzzEngine::Get();
    woolfuzz::FuzzEngine::WriteDataFile("downloads/picture.png", woolfuzz::Text(data, size));
    lib::Textures::LoadFromPersistentStorage("downloads/picture.png", nullptr);
    lib::DevPanel::component()->messages.clear();  // a could-not-load line per input would pile up
}
