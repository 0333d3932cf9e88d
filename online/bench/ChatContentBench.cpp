// A chat text of 150 UTF-16 units holding three weapon links, its links named (the packaged tables and model).
#include "model/ModelUiLink.h"
#include "online/chat/ChatContent.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Utf16.h"
#include "tests/support/PackagedModelHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ParseText150Units3Links(benchmark::State& state) {
    testsupport::FakeModelHost& host = testsupport::StartPackagedModelHost();
    const auto link = game::BindModelUiLink(*host.mRunningData_);
    host.mEditorDataKesh_->LoadData(false);
    host.mEditorDataVorn_->LoadData(false);
    const std::string weapon = R"([{"equipType":3,"equipIndex":1,"equipLv":5}])";
    std::string text = "gg " + weapon + " vs " + weapon + " and " + weapon;
    // The text so far is 144 units, three links of 44 and 12 of words and spaces, so six marks are
    // added. It has to stay within 150, as the unsigned subtraction would wrap to a huge length.
    text += std::string(150 - static_cast<std::size_t>(engine::Utf16::Length(text)), '!');
    // Text that comes back unchanged means no link was named, and the loop would then time a path
    // without the lookups.
    if (engine::Utf16::Length(text) != 150 || game::ChatContent::ParseText(text) == text)
        return state.SkipWithError("the links are not named");
    for (auto _ : state) benchmark::DoNotOptimize(game::ChatContent::ParseText(text));
    engine::Runtime::Reset();
}
BENCHMARK(BM_ParseText150Units3Links)->Unit(benchmark::kMicrosecond);

}  // namespace
