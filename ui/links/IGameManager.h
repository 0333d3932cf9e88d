#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "ui/links/ItemEnums.h"
#include "ui/links/Link.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

// The social sign-in state the top menu reads (`mFbInformation_`).
struct FbInformationView {
    bool isLogin_ = false;
    std::string fbPicture_;
};

// What the shared widgets use of the game controller `GameManager`, its save sections (the controller forwards
// those to the persistence subsystem) and its analytics of currency changes. The controller binds itself with
// Link<IGameManager>::Bind (controller/GameManagerUiLink.cpp). The save calls name the controller's current
// archive.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // Cleared by a window's close action, set again when a window leaves the back-key stack.
    virtual bool IsClickResponse() const = 0;
    virtual void SetIsClickResponse(bool value) = 0;
    // A purchase was sent and its result has not come back (nor timed out).
    virtual bool IsPurchaseInFlight() const = 0;

    // The PvP ladder points (`mPvpRankScore_`).
    virtual int mPvpRankScore() const = 0;
    virtual bool mBuyLevelFundTag() const = 0;
    virtual float mNotchAdaptY() const = 0;
    virtual bool mIsStartEquipment() const = 0;
    virtual FbInformationView mFbInformation() const = 0;
    virtual void SetFbImageUrl(const std::string& url) = 0;
    virtual int TeachNeedIndex() const = 0;
    virtual void SetTeachNeedIndex(int value) = 0;
    virtual bool IsShowGoldIcon() const = 0;
    virtual bool IsShowSliverIcon() const = 0;
    virtual bool IsShowNormalIcon() const = 0;

    // The collect window for one item type and count (and, for stamina, the full-stamina notification).
    virtual void ShowItemCollectEffect(ItemType type, int count, bool needTitle, bool isAddStorage,
                                       const std::string& diamondEventName) = 0;
    // Marks the player data changed (the local sync version); sends nothing.
    virtual void Sync() = 0;
    // A first-time analytics event by its name (the controller keeps its bit).
    virtual void DoFirstTimeDotLogic(const std::string& name) = 0;

    virtual std::string GetFBImageSavePath() const = 0;
    // Downloads the picture to `savePath` (fires "RefreshFbLogin" when done). The address is https; a download
    // that passes `maxBytes` is to be abandoned and its partial file removed.
    virtual void DownLoadFbImage(const std::string& url, const std::string& savePath, std::size_t maxBytes) = 0;
    virtual engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& filePath) = 0;

    // Save sections, asked for with (isDirectSave, realSave); realSave false only marks them.
    virtual void SaveItemData(bool isDirectSave, bool realSave) = 0;
    virtual void SaveEquipmentData(bool isDirectSave, bool realSave) = 0;
    virtual void SaveTaskData(bool isDirectSave, bool realSave) = 0;
    virtual void SaveOtherInfo(bool isDirectSave, bool realSave) = 0;
    virtual void SaveLevelFundData(bool isDirectSave, bool realSave) = 0;
    virtual void UpLoadUserData(bool force) = 0;
    virtual std::uint64_t GetTimeStamp(bool bMilliseconds) const = 0;

    // Analytics of a currency or resource change; changes no game data.
    virtual void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount,
                                        bool isAddChangeCount) = 0;

    // What the debug commands change.
    virtual int mHonorRoadCompleteLevelNum() const = 0;
    virtual void SetHonorRoadCompleteLevelNum(int value) = 0;
    virtual void SetCurrentWave(int wave) = 0;
    virtual int mGameModeType() const = 0;
    virtual void SetCurrentActivityModeType(int type, bool srcSet) = 0;
    virtual void SetGameState(int state) = 0;
    virtual void LoadEditorDataInTestScene() = 0;
};

inline IGameManager& GameController() {
    return Link<IGameManager>::Get();
}

}  // namespace game
