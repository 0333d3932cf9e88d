/*
 * Times two pieces of widget work on a bare engine, without a UI manager or packaged assets. Each
 * benchmark silences the console log, resets the engine runtime, builds its objects, loops over
 * the one call it measures, and resets again so that nothing is left for the next. The results go
 * through DoNotOptimize, which keeps the compiler from dropping the call.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/TListView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    // Relies on Create giving a RectTransform when its last argument is true, since the cast
    // result is used straight away.
    auto* rt = dynamic_cast<engine::RectTransform*>(engine::GameObject::Create(name, parent, true)->transform());
    rt->SetSizeDelta(size);
    return rt;
}

// The snap's closest-item search on a list of N items: a bisection, so it grows with log N.
void BM_ListViewClosestItem(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* list = NewRect("List", canvas->transform(), {600, 200})->gameObject()->AddComponent<game::TListView>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* item = NewRect("I", list->m_Content.get(), {0, 0});
        item->SetAnchoredPosition({200.0f * static_cast<float>(i), 0});
    }
    // Runs after the positions are set and before timing starts, so its cost stays out of the
    // figure.
    list->UpdateItems();
    float target = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list->GetClosestItemToPosition({target, 0}, {0.5f, 0.5f}));
        target += 997.0f;
        // Starting over at 13 instead of 0 makes later passes probe other points: with 100 items
        // the limit is 20000, so the first pass ends after 997 x 20 = 19940.
        if (target > 200.0f * static_cast<float>(count)) target = 13.0f;
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_ListViewClosestItem)->Arg(100)->Arg(10000);

// A chat line with two links and three emoji tags parsed into its shown text.
void BM_EmojiTextParse(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    auto* text = engine::GameObject::Create("Chat", nullptr, true)->AddComponent<game::EmojiText>();
    const std::string raw = "gg {smil} look [not a link] and [{\"a\":1}] {cry!} {wink} well played";
    for (auto _ : state) benchmark::DoNotOptimize(text->ParserText(raw));
    engine::Runtime::Reset();
}
BENCHMARK(BM_EmojiTextParse);

}  // namespace
