/*
 * Five classes implement the interfaces the ui layer calls, with constant answers and setters that
 * discard their arguments. None has a data member, so calls leave no trace, their order doesn't
 * matter, and a getter answers the same before and after its setter. Lookups by index or id answer
 * -1, null or an empty optional, while counts and scores are 0. Nothing here installs the classes:
 * a test creates the one it needs, or a subclass, and binds it. A test that needs a value to
 * round-trip must override both the setter and the getter.
 */
#pragma once

#include "ui/links/BattleLinks.h"
#include "ui/links/ChatLinks.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The ui layer's links answered with nothing: no controller, no player model, no chat, no battle screen. Clicks
// are accepted, the normal medal shows, searches find nothing. Tests derive from these and answer only what
// they look at; the game binds its own (controller/GameManagerUiLink.cpp, model/ModelUiLink.cpp,
// online/chat/AXChatManager.h, screens/battle/UI_InGame.h).
class NeutralGameManager : public game::IGameManager {
public:
    // Stays true even after SetIsClickResponse(false), so code that blocks clicks during an
    // animation doesn't block them here. A test of such blocking has to keep the flag itself.
    bool IsClickResponse() const override { return true; }
    void SetIsClickResponse(bool value) override { (void)value; }
    bool IsPurchaseInFlight() const override { return false; }
    int mPvpRankScore() const override { return 0; }
    bool mBuyLevelFundTag() const override { return false; }
    float mNotchAdaptY() const override { return 0; }
    bool mIsStartEquipment() const override { return false; }
    // A value-initialized view, made anew on each call; SetFbImageUrl doesn't feed it.
    game::FbInformationView mFbInformation() const override { return {}; }
    void SetFbImageUrl(const std::string& url) override { (void)url; }
    int TeachNeedIndex() const override { return 0; }
    void SetTeachNeedIndex(int value) override { (void)value; }
    bool IsShowGoldIcon() const override { return false; }
    bool IsShowSliverIcon() const override { return false; }
    // The only true one of the three icon answers, so code that picks a medal by them has exactly
    // one to show.
    bool IsShowNormalIcon() const override { return true; }
    // Only discards its arguments; no effect is played and nothing is added to storage, even with
    // isAddStorage true. The casts to void keep the parameter names readable without
    // unused-parameter warnings.
    void ShowItemCollectEffect(game::ItemType type, int count, bool needTitle, bool isAddStorage,
                               const std::string& diamondEventName) override {
        (void)type, (void)count, (void)needTitle, (void)isAddStorage, (void)diamondEventName;
    }
    void Sync() override {}
    void DoFirstTimeDotLogic(const std::string& name) override { (void)name; }
    std::string GetFBImageSavePath() const override { return {}; }
    // Fetches nothing and writes no file, so savePath need not exist and maxBytes is not enforced.
    void DownLoadFbImage(const std::string& url, const std::string& savePath, std::size_t maxBytes) override {
        (void)url, (void)savePath, (void)maxBytes;
    }
    // The comma expression discards filePath and yields nullptr, which becomes an empty Ref. It
    // has to be nullptr: a comma expression ending in 0 is not a null pointer constant and would
    // not convert.
    engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& filePath) override {
        return (void)filePath, nullptr;
    }
    // Neither flag matters in these savers: realSave true writes no more than false does.
    void SaveItemData(bool isDirectSave, bool realSave) override { (void)isDirectSave, (void)realSave; }
    void SaveEquipmentData(bool isDirectSave, bool realSave) override { (void)isDirectSave, (void)realSave; }
    void SaveTaskData(bool isDirectSave, bool realSave) override { (void)isDirectSave, (void)realSave; }
    void SaveOtherInfo(bool isDirectSave, bool realSave) override { (void)isDirectSave, (void)realSave; }
    void SaveLevelFundData(bool isDirectSave, bool realSave) override { (void)isDirectSave, (void)realSave; }
    void UpLoadUserData(bool force) override { (void)force; }
    // 0 in both units, so the time between two calls is 0 as well. Tests of cooldowns or expiry
    // must supply their own time.
    std::uint64_t GetTimeStamp(bool bMilliseconds) const override { return (void)bMilliseconds, 0; }
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) override {
        (void)type, (void)action, (void)changeCount, (void)isAddChangeCount;
    }
    int mHonorRoadCompleteLevelNum() const override { return 0; }
    void SetHonorRoadCompleteLevelNum(int value) override { (void)value; }
    void SetCurrentWave(int wave) override { (void)wave; }
    int mGameModeType() const override { return 0; }
    void SetCurrentActivityModeType(int type, bool srcSet) override { (void)type, (void)srcSet; }
    void SetGameState(int state) override { (void)state; }
    void LoadEditorDataInTestScene() override {}
};

// Stands for a player with nothing: no items, equipment, stage or avatar, and zero for gold,
// diamonds, stamina and rank.
class NeutralGameRunningData : public game::IGameRunningData {
public:
    // No item is built for any type or index.
    std::shared_ptr<game::IBaseItemData> CreateBaseItem(int type, int index, int count, bool consumeExpCount,
                                                        int sortIndex) override {
        (void)type, (void)index, (void)count, (void)consumeExpCount, (void)sortIndex;
        return nullptr;
    }
    // The callback is dropped without being called, here and in the two icon lookups below, so a
    // widget keeps the sprite it had. Override these to look at the icon a widget ends up with.
    void GetBackIconByType(game::QualityType type, game::SpriteCallback callback) override {
        (void)type, (void)callback;
    }
    void GetTypeBackIconByType(game::QualityType type, game::SpriteCallback callback) override {
        (void)type, (void)callback;
    }
    void GetTypeIconByType(game::GoodType type, game::SpriteCallback callback) override { (void)type, (void)callback; }
    // 0 here and in the indexed version below, so a test of code that divides rank experience by
    // the amount needed must override them with a nonzero value.
    int GetCurRankUpgradeExp() const override { return 0; }
    int GetRankUpgradeExp(int index) const override { return (void)index, 0; }
    // The item is not stored: the counts and gold below remain 0 afterwards.
    void AddBaseItemToStorage(const std::shared_ptr<game::IBaseItemData>& item, bool localSave,
                              const std::string& diamondEventName) override {
        (void)item, (void)localSave, (void)diamondEventName;
    }
    void AddEquipmentToStorage(const std::shared_ptr<game::IBaseEquipmentData>& equipment, bool localSave) override {
        (void)equipment, (void)localSave;
    }
    std::shared_ptr<game::IBaseEquipmentData> GetEquipmentByPos(game::EquipGoodPos pos) const override {
        return (void)pos, nullptr;
    }
    std::optional<game::StageDataView> GetCurrentStageData() const override { return std::nullopt; }
    std::shared_ptr<game::IAvatarData> GetCurAvatarData() const override { return nullptr; }
    // Shares its name with the text version below; a subclass overriding one hides the other from
    // calls through the subclass type, unless it adds a using-declaration.
    bool ShowTips(int index, bool canCheckPopGoldDiamond, const std::string& comeFrom) override {
        (void)index, (void)canCheckPopGoldDiamond, (void)comeFrom;
        return false;
    }
    void ShowTips(const std::string& text, bool forceShow) override { (void)text, (void)forceShow; }
    int mAchieveStage() const override { return 0; }
    int mAchieveWave() const override { return 0; }
    int mRankLevel() const override { return 0; }
    int mRankExp() const override { return 0; }
    int mStamina() const override { return 0; }
    // With mStamina() also 0, a check such as stamina >= max holds (0 >= 0) and the bar counts as
    // full, while a check for at least 1 stamina fails.
    int mMaxStamina() const override { return 0; }
    int DiamondCount() const override { return 0; }
    int mGold() const override { return 0; }
    // Returned by value, so entries a caller adds to the result are lost with that copy.
    std::map<int, int> mChangeDict() const override { return {}; }
    // The pointer is not kept, so the cell may be destroyed afterwards without leaving anything
    // dangling here.
    void SetLastOpenedEquipCell(game::RowCell* cell) override { (void)cell; }
    std::optional<game::EpicLottoEvent> mEpicLotto() const override { return std::nullopt; }
    int GetChargeInfoTypeFromPayId(int payId) const override { return (void)payId, -1; }
};

// A chat with no friendly match under way: no players, no skills chosen and no countdown. The
// stake, talk tag and waiting times passed in are dropped.
class NeutralChatManager : public game::IAXChatManager {
public:
    void SendEuqipmentMassage(const std::string& json) override { (void)json; }
    void SendChatGift(ChatGiftType type) override { (void)type; }
    // -1 for any tag, so no text is recognized as an emoji.
    int SearchTargetStrIsEmojiStr(const std::string& tag) const override { return (void)tag, -1; }
    int mPvpFriendlyType() const override { return 0; }
    int mRandomSelfSkillIndex() const override { return -1; }
    // SetRandomSelfSkillIndex(2) leaves mRandomSelfSkillIndex() at -1; the attack pair below
    // behaves alike.
    void SetRandomSelfSkillIndex(int index) override { (void)index; }
    int mRandomAtkSkillIndex() const override { return -1; }
    void SetRandomAtkSkillIndex(int index) override { (void)index; }
    std::vector<int> mPvpSelfSkillIndexList() const override { return {}; }
    void AddPvpSelfSkillIndex(int index) override { (void)index; }
    void AddPvpInteractionSkillIndex(int index) override { (void)index; }
    // Not recorded: after AddPvpAtkSkillUseInfoDic(7, 3), GetPvpAtkSkillUseInfoBySkillId(7) still
    // answers 0.
    void AddPvpAtkSkillUseInfoDic(int skillId, int wave) override { (void)skillId, (void)wave; }
    int GetPvpAtkSkillUseInfoBySkillId(int skillId) const override { return (void)skillId, 0; }
    bool mIsPvpUpdate() const override { return false; }
    void SetPvpUpdate(bool update) override { (void)update; }
    std::map<std::string, game::PvpInfo> mPvpPlayerInfoDic() const override { return {}; }
    bool mIsStartCountDown() const override { return false; }
    // 0 while mIsStartCountDown() is false: no countdown has begun, as opposed to one that has run
    // out. A test of the countdown should override both.
    int mPvpWaitingCountDownTime() const override { return 0; }
    void SetPvpWaitingCountDownTime(int count) override { (void)count; }
    int mWaitingTime() const override { return 0; }
    void SetWaitingTime(int time) override { (void)time; }
    void SetPvpFriendlyType(int type) override { (void)type; }
    int mPvpFriendlyStakePaid() const override { return 0; }
    void SetPvpFriendlyStakePaid(int type) override { (void)type; }
    void SetBattleTalkTag(int tag) override { (void)tag; }
    void SyncPvpPlayersInfo() override {}
    void DoPvpLogic() override {}
};

// Has no emoji table, so each index, valid or not, gives null.
class NeutralChatRunningData : public game::IAXChatRunningData {
public:
    std::shared_ptr<game::IAXChatEmojiData> GetEmojiDataByIndex(int index) const override {
        return (void)index, nullptr;
    }
};

// A battle screen that reports itself absent, with game time 0.
class NeutralInGame : public game::IUI_InGame {
public:
    // Goes with the null transforms below: a subclass that answers true here should also supply
    // the transforms its caller will use.
    bool IsExist() const override { return false; }
    long long mGameTime() const override { return 0; }
    engine::Transform* GetExpIconTransform() const override { return nullptr; }
    engine::Transform* GetCurExpTransform() const override { return nullptr; }
};

}  // namespace testsupport
