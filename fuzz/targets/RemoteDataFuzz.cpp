// The remote content example's reading of the data its updater hands over: the text is read
// as the updater reads an answer, checked for the example's shape, and what passes is read
// into the title and picture ids the example shows.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "app/examples/RemoteExampleData.h"
#include "lib/remote/JsonReader.h"

WOOL_FUZZ_TARGET(remote_data) {
    const auto parsed = lib::JsonReader::Parse(woolfuzz::Text(data, size));
    if (!parsed) return;
    (void)examples::RemoteExampleData::Problem(*parsed);
    const examples::RemoteExampleData read = examples::RemoteExampleData::From(*parsed);
    if (read.images.size() > examples::RemoteExampleData::kMaxImages) __builtin_trap();
}
