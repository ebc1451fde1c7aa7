#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A file store in its own temp folder, with a few hundred keys like a played-through profile.
class BenchStore {
public:
    BenchStore() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("dd-store-bench-" + std::to_string(std::random_device{}()));
        store_ = engine::KeyValueStore::Open(folder_ / "progress.db", log_);
        for (int i = 0; i < 300; ++i) store_->SetInt("level." + std::to_string(i) + ".stars", i % 4);
        store_->SetInt("coins", 0);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    engine::KeyValueStore& Store() { return *store_; }

private:
    engine::Log log_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

// Each iteration commits one row to the WAL: the cost of a real progress write.
void BM_SetIntChanged(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) bench.Store().SetInt("coins", ++value);
}
BENCHMARK(BM_SetIntChanged);

// What a screen pays for rewriting unchanged settings every frame; must not touch the disk.
void BM_SetIntNoOp(benchmark::State& state) {
    BenchStore bench;
    bench.Store().SetInt("coins", 42);
    const uint64_t before = bench.Store().DiskWrites();
    for (auto _ : state) bench.Store().SetInt("coins", 42);
    if (bench.Store().DiskWrites() != before) state.SkipWithError("a no-op write reached the disk");
}
BENCHMARK(BM_SetIntNoOp);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    bench.Store().SetInt("coins", 42);
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt("coins"));
}
BENCHMARK(BM_GetInt);

}  // namespace
