// What a store's reading and its save cost, for the largest shapes of file that it takes: a save should cost
// no more than a few readings, whatever the file holds.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/storage/stores.h"

namespace {

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string Keys(std::string_view value, int count) {
    std::string members;
    for (int i = 0; i < count; ++i) members += fmt::format(R"("k{:05}":{},)", i, value);
    return members;
}

std::string Shape(int shape) {
    const std::string player = R"("consent": "accepted", "count": 7)";
    switch (shape) {
        case 0: return R"({"deep": )" + Repeated("[", 500'000) + Repeated("]", 500'000) + ',' + player + '}';
        case 1: return R"({"later": [)" + Repeated("1e9,", 199'999) + "1e9]," + player + '}';
        case 2: return '{' + Keys("12", 70'000) + player + '}';
        default: return '{' + Keys("null", 60'000) + player + '}';
    }
}

// A folder of its own, removed at the end, holding the shape as "store.json".
class StoredShape {
public:
    explicit StoredShape(int shape) {
        std::string name = (std::filesystem::temp_directory_path() / "sanqo-bench-XXXXXX").string();
        path = ::mkdtemp(name.data());
        folder = Base::Folder(path);
        Base::WriteFileAtomically(folder, "store.json", Shape(shape));
    }
    StoredShape(const StoredShape&) = delete;
    StoredShape& operator=(const StoredShape&) = delete;
    ~StoredShape() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
    Base::Folder folder;
};

void Read(benchmark::State& state) {
    const StoredShape stored(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::KeyValueFile(stored.folder, "store.json"));
}

void Save(benchmark::State& state) {
    const StoredShape stored(static_cast<int>(state.range(0)));
    Platform::KeyValueFile file(stored.folder, "store.json");
    int count = 0;
    for (auto _ : state) {
        file.Set("count", ++count);
        file.Flush();
    }
}

// 500,000 levels deep, 200,000 numbers, 70,000 int keys, 60,000 nulls: each about 1 MiB.
BENCHMARK(Read)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
