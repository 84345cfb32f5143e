// JSON downloaded by the foundation library's remote content (the parse every download goes
// through); downloaded pictures go through the png and jpeg targets' decoders.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "lib/remote/JsonReader.h"

WOOL_FUZZ_TARGET(remote_json) { lib::JsonReader::Parse(woolfuzz::Text(data, size)); }
