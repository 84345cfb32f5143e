// JSON downloaded by the foundation library's remote content (the parse every download goes
// through); downloaded pictures have their own target, downloaded_image.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "lib/remote/JsonReader.h"

// What reads is walked whole, as an application walks the data it is handed.
WOOL_FUZZ_TARGET(remote_json) {
    if (const auto parsed = lib::JsonReader::Parse(woolfuzz::Text(data, size))) (void)parsed->dump();
}
