// A server's daily-task snapshot: any bytes as the Base64 text the controller applies (CheckResetDailyTask),
// raw and Base64-encoded. A text that does not decode or parse changes nothing, never a crash.
// seeds: controller/tests/DailyServicesTest.cpp
#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "protocol/Base64.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Controller {
    game::GameManager* gm = nullptr;

    Controller() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        gm = game::GameManager::LoadNewInstance();
        gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        if (!gm->mEditorDataVorn_) return;
        gm->mEditorDataVorn_->LoadData(false);
        gm->GetRunningData()->InitDailyTaskData();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Controller c;
    const std::string text(testsupport::FuzzText(data, size));
    c.gm->IsRecoveryDailyTaskByNetData = true;
    c.gm->CheckResetDailyTask(text);
    c.gm->IsRecoveryDailyTaskByNetData = true;
    c.gm->CheckResetDailyTask(game::Base64::Encode(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
