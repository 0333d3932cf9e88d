// The per-frame cost of the main-thread queue when nothing is queued, and the MD5 of a downloaded bundle's size.
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void BM_EmptyDrain(benchmark::State& state) {
    for (auto _ : state) game::AssetBundleManager::DrainCallbacks();
}
BENCHMARK(BM_EmptyDrain);

void BM_FileMd5_10MB(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from writing one file.
    const auto path = std::filesystem::temp_directory_path() / ("md5_bench_" + std::to_string(::getpid()) + ".ab");
    {
        // The inner scope closes the stream, so all bytes have left its buffer before the first
        // hash is taken.
        std::ofstream out(path, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        // Ten blocks of 1,048,576 bytes make 10,485,760, the same size as the 10 << 20 below;
        // change both together or the reported throughput is off.
        for (int i = 0; i < 10; ++i) out << block;
    }
    for (auto _ : state) benchmark::DoNotOptimize(game::AssetBundleData::CreateFileMD5(path.string()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (10 << 20));
    std::filesystem::remove(path);
}
BENCHMARK(BM_FileMd5_10MB)->Unit(benchmark::kMillisecond);

}  // namespace
