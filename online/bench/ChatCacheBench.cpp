// One user-card cache read or write at its bound of 1,000 cards.
#include "online/chat/AerixChatModels.h"
#include "online/chat/LruCache.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCards = 1000;

std::vector<std::string> Ids(int n) {
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) ids.push_back("player_" + std::to_string(i * 7919));
    return ids;
}

void BM_LruCacheGet1000(benchmark::State& state) {
    const auto ids = Ids(kCards);
    game::LruCache<std::string, game::SimpleUserInfo> cache(kCards);
    for (const auto& id : ids) cache.Put(id, std::make_shared<game::SimpleUserInfo>());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Get(ids[i]));
        i = (i + 389) % ids.size();
    }
}
BENCHMARK(BM_LruCacheGet1000);

// A card replaced: the key is present.
void BM_LruCachePutPresent1000(benchmark::State& state) {
    const auto ids = Ids(kCards);
    game::LruCache<std::string, game::SimpleUserInfo> cache(kCards);
    for (const auto& id : ids) cache.Put(id, std::make_shared<game::SimpleUserInfo>());
    const auto card = std::make_shared<game::SimpleUserInfo>();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Put(ids[i], card));
        i = (i + 389) % ids.size();
    }
}
BENCHMARK(BM_LruCachePutPresent1000);

// A new card at the bound: cycling over twice the bound, every put adds one and evicts the eldest.
void BM_LruCachePutEvict1000(benchmark::State& state) {
    const auto ids = Ids(2 * kCards);
    game::LruCache<std::string, game::SimpleUserInfo> cache(kCards);
    const auto card = std::make_shared<game::SimpleUserInfo>();
    for (int k = 0; k < kCards; ++k) cache.Put(ids[static_cast<std::size_t>(k)], card);
    std::size_t i = kCards;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Put(ids[i], card));
        i = (i + 1) % ids.size();
    }
}
BENCHMARK(BM_LruCachePutEvict1000);

}  // namespace
