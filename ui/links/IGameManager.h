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
// Link<IGameManager>::Bind; these bodies are what the widgets get before it does. The save calls name the
// controller's current archive.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // Cleared by a window's close action, set again when a window leaves the back-key stack. Without a
    // controller clicks are always accepted.
    virtual bool IsClickResponse() const { return true; }
    virtual void SetIsClickResponse(bool value) { (void)value; }

    virtual int mPvpRankScore() const { return 0; }
    virtual bool mBuyLevelFundTag() const { return false; }
    virtual float mNotchAdaptY() const { return 0; }
    virtual bool mIsStartEquipment() const { return false; }
    virtual FbInformationView mFbInformation() const { return {}; }
    virtual void SetFbImageUrl(const std::string& url) { (void)url; }
    virtual int TeachNeedIndex() const { return 0; }
    virtual void SetTeachNeedIndex(int value) { (void)value; }
    virtual bool IsShowGoldIcon() const { return false; }
    virtual bool IsShowSliverIcon() const { return false; }
    virtual bool IsShowNormalIcon() const { return true; }

    // The collect window for one item type and count (and, for stamina, the full-stamina notification).
    virtual void ShowItemCollectEffect(ItemType type, int count, bool needTitle, bool isAddStorage,
                                       const std::string& diamondEventName) {
        (void)type, (void)count, (void)needTitle, (void)isAddStorage, (void)diamondEventName;
    }
    // Marks the player data changed (the local sync version); sends nothing.
    virtual void Sync() {}
    // A first-time analytics event by its name (the controller keeps its bit).
    virtual void DoFirstTimeDotLogic(const std::string& name) { (void)name; }

    virtual std::string GetFBImageSavePath() const { return {}; }
    // Downloads the picture to `savePath` (fires "RefreshFbLogin" when done). The address is https; a download
    // that passes `maxBytes` is to be abandoned and its partial file removed.
    virtual void DownLoadFbImage(const std::string& url, const std::string& savePath, std::size_t maxBytes) {
        (void)url, (void)savePath, (void)maxBytes;
    }
    virtual engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& filePath) {
        return (void)filePath, nullptr;
    }

    // Save sections, asked for with (isDirectSave, realSave); realSave false only marks them.
    virtual void SaveItemData(bool isDirectSave, bool realSave) { (void)isDirectSave, (void)realSave; }
    virtual void SaveEquipmentData(bool isDirectSave, bool realSave) { (void)isDirectSave, (void)realSave; }
    virtual void SaveTaskData(bool isDirectSave, bool realSave) { (void)isDirectSave, (void)realSave; }
    virtual void SaveOtherInfo(bool isDirectSave, bool realSave) { (void)isDirectSave, (void)realSave; }
    virtual void SaveLevelFundData(bool isDirectSave, bool realSave) { (void)isDirectSave, (void)realSave; }
    virtual void UpLoadUserData(bool force) { (void)force; }
    virtual std::uint64_t GetTimeStamp(bool bMilliseconds) const { return (void)bMilliseconds, 0; }

    // Analytics of a currency or resource change; changes no game data.
    virtual void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) {
        (void)type, (void)action, (void)changeCount, (void)isAddChangeCount;
    }

    // What the debug commands change.
    virtual int mHonorRoadCompleteLevelNum() const { return 0; }
    virtual void SetHonorRoadCompleteLevelNum(int value) { (void)value; }
    virtual void SetCurrentWave(int wave) { (void)wave; }
    virtual int mGameModeType() const { return 0; }
    virtual void SetCurrentActivityModeType(int type, bool srcSet) { (void)type, (void)srcSet; }
    virtual void SetGameState(int state) { (void)state; }
    virtual void LoadEditorDataInTestScene() {}
};

inline IGameManager& GameController() {
    return Link<IGameManager>::Get();
}

}  // namespace game
