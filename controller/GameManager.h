#pragma once

#include "framework/Singleton.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace game {

class GameRunningData;

// The game controller: one per process, kept across scene loads, owner of the player model.
class GameManager : public Singleton<GameManager> {
public:
    enum class GameState { eNormal = 0, eReadyPlay = 1, ePlaying = 2, ePlayingNotControl = 3, eEndPlay = 4 };
    enum class GameModeType {
        eNormalMode = 0,
        eDefendMode = 1,
        eBossMode = 2,
        eActivityMode = 3,
        eFirstPlayMode = 4,
        eEndlessMode = 5,
        eHonorRoadMode = 6,
    };
    enum class ActivityType { eWorldBoss = 0, eBossRush = 1, eExpedition = 2, ePvp = 3, eEndless = 4, eNormal = 5 };

    GameManager();
    ~GameManager() override;

    // The two data-table containers, loaded by the start-up chain before the player model reads them.
    engine::Ref<GameDataContainer> GetKeshEditorData() const { return mEditorDataKesh_; }
    engine::Ref<GameDataContainer> GetVornEditorData() const { return mEditorDataVorn_; }
    // The same, typed by their table and column names. A read through a missing container throws.
    KeshGameData GetKeshData() const { return KeshGameData(mEditorDataKesh_); }
    VornGameData GetVornData() const { return VornGameData(mEditorDataVorn_); }

    std::unique_ptr<GameRunningData> mRunningData_;
    engine::Ref<GameDataContainer> mEditorDataKesh_;
    engine::Ref<GameDataContainer> mEditorDataVorn_;
};

}  // namespace game
