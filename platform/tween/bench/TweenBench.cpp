#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace engine {
namespace {

constexpr int kTweens = 5000;

// 5,000 concurrent tweens stepped once per frame: floats, vectors and a share inside sequences, endless so the
// population stays constant across iterations.
void BM_FiveThousandTweensPerFrame(benchmark::State& state) {
    Tweens::Clear();
    std::vector<float> floats(kTweens);
    std::vector<Vector3> vectors(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        switch (i % 4) {
            case 0:
                Tweens::To([&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; }, 1.0f, 1.0f)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::To([&vectors, i] { return vectors[i]; }, [&vectors, i](Vector3 v) { vectors[i] = v; },
                           Vector3(1, 2, 3), 0.5f)
                    .SetEase(Ease::OutBack)
                    .SetLoops(-1);
                break;
            case 2:
                Tweens::To([&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; }, 5.0f, 2.0f)
                    .SetEase(Ease::InOutSine)
                    .SetUpdate(true)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            default:
                Tweens::Sequence()
                    .Append(Tweens::To([&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; },
                                       1.0f, 0.3f))
                    .AppendInterval(0.1f)
                    .AppendCallback([] {})
                    .Append(Tweens::To([&vectors, i] { return vectors[i]; },
                                       [&vectors, i](Vector3 v) { vectors[i] = v; }, Vector3(0, 1, 0), 0.3f))
                    .SetLoops(-1);
                break;
        }
    }
    for (auto _ : state) {
        Tweens::Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(floats.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    Tweens::Clear();
}
BENCHMARK(BM_FiveThousandTweensPerFrame);

// Creating and finishing tweens as effects do: 5,000 short tweens started, run to completion and freed.
void BM_CreateAndCompleteFiveThousand(benchmark::State& state) {
    Tweens::Clear();
    std::vector<float> floats(kTweens);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            Tweens::To([&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; }, 1.0f, 0.05f);
        }
        for (int f = 0; f < 4; ++f) Tweens::Update(1.0 / 60.0, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    Tweens::Clear();
}
BENCHMARK(BM_CreateAndCompleteFiveThousand);

// A frame of a battle whose effects keep their sequences: 20,000 kept sequences that have finished (pooled texts
// waiting to be shown again), 1,000 playing ones and 100 short tweens started and dying each frame.
void BM_FrameWithKeptFinishedSequences(benchmark::State& state) {
    Tweens::Clear();
    constexpr int kKept = 20000;
    constexpr int kPlaying = 1000;
    std::vector<float> floats(kKept);
    std::vector<engine::Sequence> kept;
    kept.reserve(kKept);
    for (int i = 0; i < kKept; ++i) {
        auto to = [&floats, i](float end, float time) {
            return Tweens::To([&floats, i] { return floats[i]; }, [&floats, i](float v) { floats[i] = v; }, end, time);
        };
        engine::Sequence s = Tweens::Sequence();
        s.Append(to(1.0f, 0.15f)).Append(to(0.0f, 0.8f)).Insert(0.15f, to(2.0f, 0.8f)).SetAutoKill(false);
        if (i < kPlaying) s.SetLoops(-1);
        kept.push_back(s);
    }
    // Run the finite ones out: they stay, finished, until replayed.
    for (int f = 0; f < 60; ++f) Tweens::Update(1.0 / 60.0, 1.0 / 60.0);
    float scratch = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Tweens::To([&scratch] { return scratch; }, [&scratch](float v) { scratch = v; }, 1.0f, 0.05f);
        Tweens::Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(floats.data());
    }
    state.SetItemsProcessed(state.iterations());
    Tweens::Clear();
}
BENCHMARK(BM_FrameWithKeptFinishedSequences);

}  // namespace
}  // namespace engine
