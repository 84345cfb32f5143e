// The two readers of outside JSON, the engine's data files (scenes, templates, preferences,
// clips) and the library's remote answers, each on 2 MiB of text beside a plain parse of the
// same text by the JSON library, in turns within one run. Shapes: a list of empty objects
// (siblings), a list of arrays nested as deep as the reader allows (nesting), and one array
// nested a million deep, which the reader refuses before parsing (too_deep; the plain parse
// builds it whole). The "ratio" counter is the reader's time over the plain parse's; neither
// side includes reading the file from disc or walking the result.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/DataFile.h"
#include "lib/remote/JsonReader.h"

namespace {

constexpr std::size_t kBytes = std::size_t{2} << 20;

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// A list of copies of `item` about kBytes long.
std::string ListOf(const std::string& item) {
    std::string text = "[";
    while (text.size() < kBytes) text += item + ",";
    return text + item + "]";
}

struct Reader {
    bool (*read)(const std::string&);
    bool comments;  // whether the reader takes comments, so that the plain parse does the same
};

const Reader kDataFile{[](const std::string& t) { return engine::DataFile::ParseJson(t).has_value(); }, true};
const Reader kRemote{[](const std::string& t) { return lib::JsonReader::Parse(t).has_value(); }, false};

enum class Shape { Siblings, Nesting, TooDeep };

std::string TextOf(Shape shape, int deepest) {
    switch (shape) {
        case Shape::Siblings: return ListOf("{}");
        case Shape::Nesting: return ListOf(Nested(deepest - 1));
        case Shape::TooDeep: return Nested(static_cast<int>(kBytes / 2));
    }
    return {};
}

template <class Work>
double Seconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadJson(benchmark::State& state, Reader reader, int deepest, Shape shape) {
    const std::string text = TextOf(shape, deepest);
    const auto plain = [&] {
        benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false, reader.comments).is_discarded());
    };
    const auto read = [&] { benchmark::DoNotOptimize(reader.read(text)); };
    double plainSeconds = 0.0;
    double readSeconds = 0.0;
    for (auto _ : state) {
        plainSeconds += Seconds(plain);
        readSeconds += Seconds(read);
    }
    state.counters["ratio"] = readSeconds / plainSeconds;
    state.counters["reader_ms"] = 1e3 * readSeconds / static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1e3 * plainSeconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ReadJson, data_file_siblings, kDataFile, engine::DataFile::MaxJsonDepth, Shape::Siblings);
BENCHMARK_CAPTURE(BM_ReadJson, data_file_nesting, kDataFile, engine::DataFile::MaxJsonDepth, Shape::Nesting);
BENCHMARK_CAPTURE(BM_ReadJson, data_file_too_deep, kDataFile, engine::DataFile::MaxJsonDepth, Shape::TooDeep);
BENCHMARK_CAPTURE(BM_ReadJson, remote_siblings, kRemote, lib::JsonReader::kMaxDepth, Shape::Siblings);
BENCHMARK_CAPTURE(BM_ReadJson, remote_nesting, kRemote, lib::JsonReader::kMaxDepth, Shape::Nesting);
BENCHMARK_CAPTURE(BM_ReadJson, remote_too_deep, kRemote, lib::JsonReader::kMaxDepth, Shape::TooDeep);

}  // namespace
