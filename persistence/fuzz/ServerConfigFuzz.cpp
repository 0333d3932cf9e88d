// The packaged login reply from arbitrary bytes, applied as the start-up does: an unreadable reply applies
// nothing, a readable one applies every record it carries; never a crash, a hang or an out-of-range read.
#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "persistence/SaveLink.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

game::GameManager* Start() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::SaveLink::Install();
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
    if (gm->mEditorDataVorn_) gm->mEditorDataVorn_->LoadData(false);
    game::ServerConfig::CheckNetTime(std::uint64_t{1'777'896'000'000});
    return gm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = Start();
    if (!gm) return 0;
    game::ServerConfig::ApplyLoginText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
