// One analytics event built and handed to the SDK bridge, and one payment payload enciphered.
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "online/GameAnalytics.h"
#include "online/OnlineSettings.h"
#include "online/net/HTTPSendClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Plane.pb.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ResourceChangeEvent(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    auto sdk = std::make_shared<engine::FakeSdk>();
    // The fake goes in before Init, so the bridge starts on it and events end there.
    engine::Sdk::SetBackend(sdk);
    game::NimboSdk::Instance().Init();
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    gm->mGetCoinValue_ = 1234;
    int n = 0;
    for (auto _ : state) {
        game::GameAnalytics::GoodsChangeByTypeDoDot(*gm, 4, "upgrade_talent", -500, true);
        // Drops the calls the fake has recorded, so a long run does not keep growing in memory;
        // doing it once in 1024 events spreads its cost thinly over the timing.
        if (++n % 1024 == 0) sdk->ClearCalls();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_ResourceChangeEvent)->Unit(benchmark::kMicrosecond);

void BM_EncipherPayload(benchmark::State& state) {
    game::OnlineSettings s;
    s.payloadKey = "0123456789abcdef0123456789abcdef";
    s.payloadIv = "000102030405060708090a0b0c0d0e0f";
    // UEncrypt is handed nothing but the text, so the key and IV have to be in the settings before
    // the loop.
    game::OnlineSettings::Set(s);
    PaymentItems payload;
    payload.set_uuid("0123456789abcdef0123456789abcdef");
    payload.set_apiversion(game::BackEnd::API_VERSION);
    payload.set_gold(300);
    payload.set_diamond(50);
    for (int i = 0; i < 4; ++i) {
        GoodsItem* g = payload.add_goods();
        // Gives four goods with ids 110015 to 110018, ten of each.
        g->set_itemid(110015 + static_cast<std::uint32_t>(i));
        g->set_count(10);
    }
    // Serialising sits inside the loop, so the time covers it as well as the enciphering.
    for (auto _ : state) benchmark::DoNotOptimize(game::HTTPSendClient::UEncrypt(payload.SerializeAsString()));
}
BENCHMARK(BM_EncipherPayload)->Unit(benchmark::kMicrosecond);

}  // namespace
