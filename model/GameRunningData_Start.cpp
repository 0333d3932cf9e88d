// The start of the game: step A (static tables, stages, battle levels, the bullet picture list, the planes and
// the default weapon) and step B (the record loaders by name and the new player's values).
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/GameStartLoaders.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Resources.h"

namespace game {

namespace {

// Runs during static initialisation for its side effect alone; the bool exists so that the lambda
// has something to initialise. The loaders capture nothing and receive the model when they are
// run, so no model is needed yet.
[[maybe_unused]] const bool kModelLoaders = [] {
    GameStartLoaders::Register("InitTalentData", [](GameRunningData& m) { m.InitTalentData(); });
    GameStartLoaders::Register("InitStageAwardData", [](GameRunningData& m) { m.InitStageAwardData(); });
    GameStartLoaders::Register("InitLevelFundData", [](GameRunningData& m) { m.InitLevelFundData(); });
    GameStartLoaders::Register("InitShopEpicAward", [](GameRunningData& m) { m.InitShopEpicAward(); });
    GameStartLoaders::Register("InitPassAwardData", [](GameRunningData& m) { m.InitPassAwardData(); });
    GameStartLoaders::Register("InitEvolutionInfos", [](GameRunningData& m) { m.InitEvolutionInfos(); });
    GameStartLoaders::Register("InitHonorRoadFixLevelStageSkill",
                               [](GameRunningData& m) { m.InitHonorRoadFixLevelStageSkill(); });
    GameStartLoaders::Register("InitShopData", [](GameRunningData& m) { m.InitShopData(); });
    GameStartLoaders::Register("InitQualityData", [](GameRunningData& m) { m.InitQualityData(); });
    GameStartLoaders::Register("InitEquipTypeIcon", [](GameRunningData& m) { m.InitEquipTypeIcon(); });
    GameStartLoaders::Register("InitDailyTaskData", [](GameRunningData& m) { m.InitDailyTaskData(); });
    GameStartLoaders::Register("InitDailyExpAwardsData", [](GameRunningData& m) { m.InitDailyExpAwardsData(); });
    GameStartLoaders::Register("InitChargePointInfos", [](GameRunningData& m) { m.InitChargePointInfos(); });
    GameStartLoaders::Register("InitStageLimitBuyGiftData", [](GameRunningData& m) { m.InitStageLimitBuyGiftData(); });
    GameStartLoaders::Register("InitAvatarData", [](GameRunningData& m) { m.InitAvatarData(); });
    GameStartLoaders::Register("InitWeekTaskData", [](GameRunningData& m) { m.InitWeekTaskData(); });
    return true;
}();

}  // namespace

std::map<std::string, GameStartLoaders::Loader>& GameStartLoaders::Table() {
    // Built on the first call, so registrations from static initialisers in other translation
    // units work whatever order those run in.
    static std::map<std::string, Loader> table;
    return table;
}

void GameStartLoaders::Register(const std::string& name, Loader loader) {
    Table()[name] = std::move(loader);
}

void GameStartLoaders::Unregister(const std::string& name) {
    Table().erase(name);
}

// An empty loader stored under a name counts as registered here, although RunGroup passes over it.
bool GameStartLoaders::IsRegistered(const std::string& name) {
    return Table().count(name) != 0;
}

const std::vector<std::vector<std::string>>& GameStartLoaders::Order() {
    static const std::vector<std::vector<std::string>> order = {
        {"InitTalentData", "InitShopData", "InitQualityData", "InitEquipTypeIcon"},
        {"InitStageAwardData", "InitLevelFundData", "InitShopEpicAward"},
        {"InitPassAwardData",
         "InitDailyTaskData",
         "InitDailyExpAwardsData",
         "InitChargePointInfos",
         "InitStageLimitBuyGiftData",
         "InitAvatarData",
         "InitWeekTaskData",
         "InitWorldBossConversion",
         "InitExpeditionEventData",
         "InitExpeditionModeBoxData",
         "InitExpeditionDifficultyData",
         "InitExpeditionAutoDifficultyData",
         "InitHonorRoadEventData",
         "InitHonorRoadLevelData",
         "InitHonorRoadFixLevelStageSkill",
         "InitEvolutionInfos",
         "InitPvpLevelData",
         "InitPvpRankScoreData",
         "InitIncreaseDmgStageSkillData",
         "InitPvpBattlePassData",
         "InitPvpChatMessageData",
         "InitBountyConfig"},
    };
    return order;
}

// A group number outside Order() does nothing. The loader is called in place from the table, so it
// must not unregister or replace its own name while it runs.
void GameStartLoaders::RunGroup(GameRunningData& model, int group) {
    if (group < 0 || group >= static_cast<int>(Order().size())) return;
    for (const std::string& name : Order()[group]) {
        const auto it = Table().find(name);
        if (it != Table().end() && it->second) it->second(model);
    }
}

// Each step runs only if the host or container it needs is there, so a missing one leaves the
// other steps working. The two container pointers are borrowed from the run state and do not keep
// the containers alive.
void GameRunningData::InitStaticGameData() {
    IModelHost* host = IModelHost::Get();
    const GameRunState* run = IModelHost::State();
    const GameDataContainer* kesh = run ? run->GetKeshEditorData().get() : nullptr;
    const GameDataContainer* vorn = run ? run->GetVornEditorData().get() : nullptr;
    if (kesh) InitStageData(*kesh);
    if (vorn) InitActivityModeGameData(*vorn);
    if (vorn) InitFirstPlayStageData(*vorn);
    if (kesh) InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(*kesh);
    if (host) host->LoadEndlessData();
    if (host) host->LoadChestData();
    if (vorn) InitHonorRoadStageData(*vorn);
}

void GameRunningData::InitWhenGameStart() {
    InitStaticGameData();
    InitBulletEmitterCreatePathArray();
    InitAllPlaneData();
    // The cast gives null both when no item could be made and when the item is not equipment; the
    // start then goes on without a weapon.
    auto weapon = std::dynamic_pointer_cast<BaseEquipmentData>(CreateBaseItem(3, 0, 1, 0, 0));
    if (!weapon) return;
    weapon->mNew_ = false;
    // Storing and equipping are separate: SetEquipmentToPos fills the slot but does not add the
    // piece to the storage list. Equipment is stored by pointer, so the slot and the list share
    // one object and its mEquiped_ flag.
    AddBaseItemToStorage(weapon, true, "");
    SetEquipmentToPos(EquipGoodPos::eWeapon, weapon);
}

// Sets a new player's state between the three loader groups. The values after a group overwrite
// whatever its loaders wrote to the same fields, so moving a group changes which write wins.
void GameRunningData::InitWhenGameStartPartial() {
    GameStartLoaders::RunGroup(*this, 0);
    mRankLevel_ = 0;
    mRankExp_ = 0;
    SetmStamina(20);
    // Written straight to the fields, so the starting 700 gold is not reported as a gain and
    // leaves nothing pending for the display.
    mGold = 700;
    mDiamond = 0;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    // This is the limit mMaxStamina_() returns as long as neither medal tag is positive.
    maxStamina_ = kesh.GetGameDataInt(GameDataId::GD_TYPE_MainOption, 0, 25);
    mStaminaRecoverTime_ = kesh.GetGameDataInt(GameDataId::GD_TYPE_MainOption, 0, 24);
    const GameRunState* run = IModelHost::State();
    // Without a run state the recovery stamp falls back to 0.
    mStaminaTimeStamp_ = run ? static_cast<std::int64_t>(run->GetTimeStamp(false)) : 0;
    mGetStaminaFreeTimes_ = 5;
    mVibrateTag_ = true;
    GameStartLoaders::RunGroup(*this, 1);
    // The pass values are cleared before group 2, which holds InitPassAwardData, so that loader
    // starts from the cleared state and anything it sets there stays.
    mPassKillCount_ = 0;
    mHasPassToken_ = false;
    mNormalPassBit_ = 0;
    mTokenPassBit_ = 0;
    GameStartLoaders::RunGroup(*this, 2);
}

}  // namespace game
