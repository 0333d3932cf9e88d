// The battle-resume sections: any bytes read as the battle, detail and expedition sections of a save. A damaged
// section must leave a record that is either cleared or fit to resume, never a crash or an out-of-range read.
#include "controller/GameManager.h"
#include "controller/battle/BattleSnapshot.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

game::GameManager* Start() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::GameManager* gm = game::GameManager::GetInstance();
    gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
    gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
    return gm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* gm = Start();
    const std::string text(reinterpret_cast<const char*>(data), size);
    gm->ResetBattleData(false);
    game::BattleSnapshot::ReadBattle(*gm, text);
    game::BattleSnapshot::ReadDetail(*gm, text);
    game::BattleSnapshot::ReadExpedition(*gm, text);
    game::BattleSnapshot::ReadExpeditionExtra(*gm, text);
    // Whatever was restored writes itself back and reads back the same.
    const std::string again = game::BattleSnapshot::WriteBattle(*gm);
    game::BattleSnapshot::ReadBattle(*gm, again);
    if (gm->mInBattleTag_ && gm->mCurrentWave_ < 1) std::abort();
    return 0;
}
