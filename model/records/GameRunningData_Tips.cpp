// The show-text table, the toasts the screens raise through the model, the loading tips, and the look of the
// quality grades, the equipment kinds and the avatars.
#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/links/IUI_CoinLack_Popup.h"
#include "model/links/IUI_LackShop_Gem.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/UI_Tips_Common.h"
#include "ui/widgets/UI_Tips_Common_MoveUp.h"

#include <algorithm>
#include <array>
#include <exception>

namespace game {

namespace {

// Rows of the show-text table. ShowTips follows the toast of row 4 with the coin shop and that of
// row 7 with the gem shop, so renumbering the table means changing these too.
constexpr int kShortOfGold = 4;
constexpr int kShortOfDiamonds = 7;
// Tips that never show on the loading screen.
constexpr std::array<int, 7> kHiddenTips = {15, 21, 22, 24, 29, 30, 31};

// IsInstantiated is asked first, so a check made before the manager exists answers false without
// reaching for the instance.
bool IsTutoring() {
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

void Toast(const std::string& text) {
    OpenWindow<UI_Tips_Common>(WindowNames::kUI_Tips_Common, "TopMost",
                               [&text](UI_Tips_Common& t) { t.SetTipsText(text); });
}

}  // namespace

// The row's cell holds a key, and the Localizer turns it into text. A row at or past the table's
// count gives an empty string; without the run state or its tables, row 12 asks for
// "Show_Text_12".
std::string GameRunningData::GetShowText(int row) const {
    const GameRunState* run = IModelHost::State();
    // Without the tables (a test, a damaged pack) the key the row would hold.
    if (!run || !run->GetVornEditorData()) return Localizer::Get("Show_Text_" + std::to_string(row));
    const VornGameData vorn = run->GetVornData();
    if (row >= vorn.GetGameDataCount(VornGameDataId::GD_TYPE_Text)) return {};
    return Localizer::Get(
        vorn.GetGameDataString(VornGameDataId::GD_TYPE_Text, row, VornGameDataId::GD_ID_Text_Text_Show_String));
}

// The result tells whether a shop window opened, not whether the toast was shown: row 9 toasts and
// returns false, while row 4 with canCheckPopGoldDiamond set toasts and returns true if the coin
// shop opens. During a tutorial neither appears. Only the gem shop receives comeFrom.
bool GameRunningData::ShowTips(int row, bool canCheckPopGoldDiamond, const std::string& comeFrom) {
    if (IsTutoring()) return false;
    Toast(GetShowText(row));
    if (!canCheckPopGoldDiamond) return false;
    if (row == kShortOfGold) return OpenWindow(WindowNames::kUI_LackShop_Coin, "PopUp") != nullptr;
    if (row == kShortOfDiamonds)
        return OpenWindow<IUI_LackShop_Gem>(WindowNames::kUI_LackShop_Gem, "PopUp",
                                            [&comeFrom](IUI_LackShop_Gem& shop) { shop.SetComeFrom(comeFrom); }) !=
               nullptr;
    return false;
}

// forceShow is a condition, not an override: false shows nothing, and true still yields to an
// empty text or a running tutorial.
void GameRunningData::ShowTips(const std::string& text, bool forceShow) {
    if (forceShow && !text.empty() && !IsTutoring()) Toast(text);
}

// Does not ask IsTutoring, so unlike ShowTips it shows during a tutorial as well.
void GameRunningData::ShowMoveUpTips(const std::string& text) {
    if (text.empty()) return;
    OpenWindow<UI_Tips_Common_MoveUp>(WindowNames::kUI_Tips_Common_MoveUp, "TopMost",
                                      [&text](UI_Tips_Common_MoveUp& t) { t.SetTipsText(text); });
}

// A coroutine that takes both arguments by value, so they live in its own frame while it waits. It
// tests the handle once per frame and runs the action as soon as the handle turns false, without
// waiting if it is false from the start. An empty action is allowed.
engine::Routine GameRunningData::WaitForTipsClose(engine::Ref<engine::GameObject> go,
                                                  std::function<void()> delayAction) {
    while (go) co_await engine::NextFrame();
    if (delayAction) delayAction();
}

// The action is moved into the popup and both parameters are captured by reference, so the setup
// lambda may run only once and must do so before this call returns.
void GameRunningData::ShowDiamondToGold(int missingGold, std::function<void()> action) {
    OpenWindow<IUI_CoinLack_Popup>(WindowNames::kUI_CoinLack_Popup, "PopUp",
                                   [&](IUI_CoinLack_Popup& popup) { popup.Init(missingGold, std::move(action)); });
}

// Chooses the row that GetGameTipsText reads, redrawing until it is not a hidden one. With 32
// rows, 25 are allowed, so redraws stay few.
void GameRunningData::RandGameTips() {
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_Tips);
    const auto hidden = [](int row) {
        return std::find(kHiddenTips.begin(), kHiddenTips.end(), row) != kHiddenTips.end();
    };
    // The draw below ends only if some row may be shown, so this has to be settled first. Row 0 is
    // not in kHiddenTips, so with the present list the answer is false only for a table without
    // rows.
    const bool anyShown = [&] {
        for (int r = 0; r < rows; ++r)
            if (!hidden(r)) return true;
        return false;
    }();
    // A table of hidden tips only would draw for ever; the first tip is kept.
    if (!anyShown) {
        engine::Log::Warning("RandGameTips: the tips table has no tip to show");
        mLoadingTipsIndex_ = 0;
        return;
    }
    int row = 0;
    do {
        row = engine::Random::Range(0, rows);
    } while (hidden(row));
    mLoadingTipsIndex_ = row;
}

std::string GameRunningData::GetGameTipsText() const {
    return Localizer::Get(BaseItemData::GetKeshData().GetGameDataString(GameDataId::GD_TYPE_Tips, mLoadingTipsIndex_,
                                                                        GameDataId::GD_ID_Tips_Detail_string));
}

// Keyed by the type each row declares, not by row number; of two rows with the same type the later
// one stays. The quality getters below find nothing until this has run.
void GameRunningData::InitQualityData() {
    mQualityDataDic_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Rare);
    for (int r = 0; r < rows; ++r) {
        QualityData quality;
        quality.Init(r);
        mQualityDataDic_[quality.mType_] = std::move(quality);
    }
}

// Fills the paths that GetTypeIconByType reads. The ready flag drops first and rises only after
// all five columns are read, so an exception on the way is logged and leaves it false, with the
// map empty or partly filled.
void GameRunningData::InitEquipTypeIcon() {
    isAsnycSpriteReady = false;
    try {
        mEquipTypeIconAAPathDic_.clear();
        const VornGameData vorn = BaseItemData::GetVornData();
        constexpr auto t = VornGameDataId::GD_TYPE_MainOption;
        const std::pair<GoodType, VornGameDataId> columns[] = {
            {GoodType::eWeapon, VornGameDataId::GD_ID_MainOption_EquipTypeWeapon_Sprite},
            {GoodType::eAmor, VornGameDataId::GD_ID_MainOption_EquipTypeArmoe_Sprite},
            {GoodType::eMicrochip, VornGameDataId::GD_ID_MainOption_EquipTypeChip_Sprite},
            {GoodType::eWingman, VornGameDataId::GD_ID_MainOption_EquipTypeWingman_Sprite},
            {GoodType::eSkillEq, VornGameDataId::GD_ID_MainOption_EquipTypeSkill_Sprite},
        };
        for (const auto& [type, column] : columns) {
            // A cell without a sprite still gets an entry, with an empty path, so the kind itself
            // is found.
            const auto sprite = vorn.GetGameDataSprite(t, 0, column);
            mEquipTypeIconAAPathDic_[type] = sprite ? std::string(*sprite) : std::string();
        }
        isAsnycSpriteReady = true;
    } catch (const std::exception& e) {
        engine::Log::Warningf("InitEquipTypeIcon: {}", e.what());
    }
}

// The records are shared, so one handed out by GetAvatarDataByIndex outlives this clear, but a
// rebuild puts new objects in the map.
void GameRunningData::InitAvatarData() {
    mAvatarDataDic_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Avatar);
    for (int r = 0; r < rows; ++r) {
        auto avatar = std::make_shared<AvatarData>();
        avatar->Init(r);
        avatar->LoadIconInfo();
        mAvatarDataDic_[r] = std::move(avatar);
    }
}

// For a type without a record the callback is dropped uncalled, so a caller must not wait for it.
// The other two icon getters do the same.
void GameRunningData::GetBackIconByType(QualityType type, BaseItemData::SpriteCallback callback) const {
    if (const auto it = mQualityDataDic_.find(type); it != mQualityDataDic_.end())
        it->second.GetBackIcon(std::move(callback));
}

void GameRunningData::GetTypeBackIconByType(QualityType type, BaseItemData::SpriteCallback callback) const {
    if (const auto it = mQualityDataDic_.find(type); it != mQualityDataDic_.end())
        it->second.GetTypeIcon(std::move(callback));
}

std::string GameRunningData::GetQualityNameByType(QualityType type) const {
    const auto it = mQualityDataDic_.find(type);
    return it == mQualityDataDic_.end() ? std::string() : it->second.mName_();
}

int GameRunningData::GetQualityColorByType(QualityType type) const {
    const auto it = mQualityDataDic_.find(type);
    return it == mQualityDataDic_.end() ? 0 : it->second.mColorNum_;
}

void GameRunningData::GetTypeIconByType(GoodType type, BaseItemData::SpriteCallback callback) const {
    if (const auto it = mEquipTypeIconAAPathDic_.find(type); it != mEquipTypeIconAAPathDic_.end())
        BaseItemData::LoadSprite(it->second, std::move(callback));
}

std::shared_ptr<AvatarData> GameRunningData::GetAvatarDataByIndex(int index) const {
    const auto it = mAvatarDataDic_.find(index);
    return it == mAvatarDataDic_.end() ? nullptr : it->second;
}

}  // namespace game
