/*
 * Makes the controller available to the ui layer as an IGameManager. UiLink binds itself to
 * Link<IGameManager> when it is built and hands each interface call to GameManagerUiAccess, with
 * the controller reference it holds where one is needed. This code therefore touches no
 * GameManager member itself and gets by with the forward declaration. BindUiLink returns the
 * object as an untyped handle, whose holder decides how long the binding lasts.
 */
#include "controller/GameManagerUiLink.h"

#include "ui/links/IGameManager.h"

namespace game {

namespace {

using A = GameManagerUiAccess;

class UiLink final : public IGameManager {
public:
    explicit UiLink(GameManager& gm) : gm_(gm), binding_(Link<IGameManager>::Bind(*this)) {}

    bool IsClickResponse() const override { return A::IsClickResponse(gm_); }
    void SetIsClickResponse(bool value) override { A::SetIsClickResponse(gm_, value); }
    bool IsPurchaseInFlight() const override { return A::IsPurchaseInFlight(gm_); }
    int mPvpRankScore() const override { return A::PvpRankScore(gm_); }
    FbInformationView mFbInformation() const override { return A::FbInformation(gm_); }
    void SetFbImageUrl(const std::string& url) override { A::SetFbImageUrl(gm_, url); }
    float mNotchAdaptY() const override { return A::NotchAdaptY(gm_); }
    bool mBuyLevelFundTag() const override { return A::BuyLevelFundTag(gm_); }
    bool mIsStartEquipment() const override { return A::IsStartEquipment(gm_); }
    int TeachNeedIndex() const override { return A::TeachNeedIndex(gm_); }
    void SetTeachNeedIndex(int value) override { A::SetTeachNeedIndex(gm_, value); }
    void Sync() override { A::Sync(gm_); }
    // The five save calls share one entry point and differ just in the section number. d and r
    // travel on as isDirectSave and realSave, in that order; both are bool, so a swap would
    // compile unnoticed.
    void SaveItemData(bool d, bool r) override { A::SaveSection(gm_, A::kItem, d, r); }
    void SaveEquipmentData(bool d, bool r) override { A::SaveSection(gm_, A::kEquipment, d, r); }
    void SaveTaskData(bool d, bool r) override { A::SaveSection(gm_, A::kTask, d, r); }
    void SaveOtherInfo(bool d, bool r) override { A::SaveSection(gm_, A::kOtherInfo, d, r); }
    void SaveLevelFundData(bool d, bool r) override { A::SaveSection(gm_, A::kLevelFund, d, r); }
    void UpLoadUserData(bool force) override { A::UpLoadUserData(gm_, force); }
    std::uint64_t GetTimeStamp(bool ms) const override { return A::GetTimeStamp(gm_, ms); }
    int mHonorRoadCompleteLevelNum() const override { return A::HonorRoadCompleteLevelNum(gm_); }
    void SetHonorRoadCompleteLevelNum(int value) override { A::SetHonorRoadCompleteLevelNum(gm_, value); }
    void SetCurrentWave(int wave) override { A::SetCurrentWave(gm_, wave); }
    int mGameModeType() const override { return A::GameModeType(gm_); }
    void SetCurrentActivityModeType(int type, bool srcSet) override {
        A::SetCurrentActivityModeType(gm_, type, srcSet);
    }
    void SetGameState(int state) override { A::SetGameState(gm_, state); }
    void LoadEditorDataInTestScene() override { A::LoadEditorDataInTestScene(gm_); }
    void ShowItemCollectEffect(ItemType type, int count, bool needTitle, bool isAddStorage,
                               const std::string& diamondEventName) override {
        A::ShowItemCollectEffect(gm_, type, count, needTitle, isAddStorage, diamondEventName);
    }
    std::string GetFBImageSavePath() const override { return A::GetFBImageSavePath(); }
    // The picture cap is DownloadedImageFile's, the one the widgets pass.
    void DownLoadFbImage(const std::string& url, const std::string& savePath, std::size_t) override {
        A::DownLoadFbImage(gm_, url, savePath);
    }
    engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& filePath) override {
        return A::GetDownLoadSprite(gm_, filePath);
    }
    // The numbers are the medal codes IsShowMedalIcon tells apart: 2 gold, 1 silver, 0 normal.
    bool IsShowGoldIcon() const override { return A::IsShowMedalIcon(gm_, 2); }
    bool IsShowSliverIcon() const override { return A::IsShowMedalIcon(gm_, 1); }
    bool IsShowNormalIcon() const override { return A::IsShowMedalIcon(gm_, 0); }
    void DoFirstTimeDotLogic(const std::string& name) override { A::DoFirstTimeDotLogic(gm_, name); }
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) override {
        A::GoodsChangeByTypeDoDot(gm_, type, action, changeCount, isAddChangeCount);
    }

private:
    // A plain reference, not ownership: the controller has to outlive the handle from BindUiLink.
    GameManager& gm_;
    // Declared after gm_, so gm_ is set before the link can reach this object, and on destruction
    // the binding goes first.
    Link<IGameManager>::Binding binding_;
};

}  // namespace

// The handle hides the type but still destroys a real UiLink, because the deleter is fixed where
// make_shared runs. The caller has to keep it: dropping the last copy ends the binding.
std::shared_ptr<void> BindUiLink(GameManager& gm) {
    return std::make_shared<UiLink>(gm);
}

}  // namespace game
