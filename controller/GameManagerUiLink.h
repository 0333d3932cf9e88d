#pragma once

#include "platform/engine/Ref.h"
#include "ui/links/IGameManager.h"
#include "ui/links/ItemEnums.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class GameManager;

// The controller as the ui layer reaches it (Link<IGameManager>): BindUiLink (GameManagerUiLink.cpp, ui side)
// makes the binding, and reaches the controller only through the calls below (GameManagerUiAccess.cpp,
// controller side). The binding lasts as long as the handle.
std::shared_ptr<void> BindUiLink(GameManager& gm);

struct GameManagerUiAccess {
    static bool IsClickResponse(const GameManager& gm);
    static int PvpRankScore(const GameManager& gm);
    // The social sign-in record (`mFbInformation_`); signed out without one.
    static FbInformationView FbInformation(const GameManager& gm);
    static void SetFbImageUrl(GameManager& gm, const std::string& url);
    static void SetIsClickResponse(GameManager& gm, bool value);
    static bool IsPurchaseInFlight(const GameManager& gm);
    static float NotchAdaptY(const GameManager& gm);
    static bool BuyLevelFundTag(const GameManager& gm);
    static bool IsStartEquipment(const GameManager& gm);
    static int TeachNeedIndex(const GameManager& gm);
    static void SetTeachNeedIndex(GameManager& gm, int value);
    static void Sync(GameManager& gm);
    static void SaveSection(GameManager& gm, int section, bool isDirectSave, bool realSave);
    static void UpLoadUserData(GameManager& gm, bool force);
    static std::uint64_t GetTimeStamp(const GameManager& gm, bool bMilliseconds);
    static int HonorRoadCompleteLevelNum(const GameManager& gm);
    static void SetHonorRoadCompleteLevelNum(GameManager& gm, int value);
    static void SetCurrentWave(GameManager& gm, int wave);
    static int GameModeType(const GameManager& gm);
    static void SetCurrentActivityModeType(GameManager& gm, int type, bool srcSet);
    static void SetGameState(GameManager& gm, int state);
    static void LoadEditorDataInTestScene(GameManager& gm);
    static void ShowItemCollectEffect(GameManager& gm, ItemType type, int count, bool needTitle, bool isAddStorage,
                                      const std::string& diamondEventName);
    // Downloaded pictures.
    static std::string GetFBImageSavePath();
    static void DownLoadFbImage(GameManager& gm, const std::string& url, const std::string& savePath);
    static engine::Ref<engine::Sprite> GetDownLoadSprite(GameManager& gm, const std::string& filePath);
    // Whether the VIP icon shows (0 normal, 1 silver, 2 gold), and the analytics the widgets report.
    static bool IsShowMedalIcon(const GameManager& gm, int medal);
    static void DoFirstTimeDotLogic(GameManager& gm, const std::string& name);
    static void GoodsChangeByTypeDoDot(GameManager& gm, int type, const std::string& action, int changeCount,
                                       bool isAddChangeCount);
    // The sections the widgets mark.
    enum Section { kItem = 0, kEquipment, kTask, kOtherInfo, kLevelFund };
};

}  // namespace game
