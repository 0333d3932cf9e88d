#pragma once

#include "ui_holders/UI_LuckyChest_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/chests/Chest_ItemSAComponent.h"
#include "screens/chests/EquipItemSAComponent.h"
#include "screens/chests/RewardItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/WindowNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BaseItemData;

// The lucky chest's event table: four groups of grand-prize candidates and the rewards 1..8.
struct LuckyChestTable {
    static constexpr int kGroups = 4;
    std::array<std::vector<std::shared_ptr<BaseItemData>>, kGroups> candidates;
    std::map<int, std::shared_ptr<BaseItemData>> rewards;  // 1..8, the first link of each
    // Null (logged) when a reward 1..8 is missing.
    static std::optional<LuckyChestTable> Read();
};

// The timed board of nine boxes: a chosen grand prize, then each box, when paid, draws one of nine rewards. The
// draw, its record, the grant and the save are one step, so closing the window while a box opens loses nothing;
// the set-up and the openings only show what is kept.
class UI_LuckyChest : public UI_LuckyChest_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LuckyChest;
    static constexpr int kBoxes = 9;
    static constexpr int kGemCost = 400;
    static constexpr int kModelLayer = 31;

    // What the window shows: the grand-prize choice, the board being set up (`mSetUpStep` 1..7), the board, a box
    // opening.
    enum class Stage { eChoice, eSettingUp, eBoard, eOpening };

    std::array<std::vector<std::shared_ptr<BaseItemData>>, LuckyChestTable::kGroups> mEquipDataDic;
    std::array<std::vector<EquipItemSAComponent*>, LuckyChestTable::kGroups> mEquipItemDic;
    std::map<int, std::shared_ptr<BaseItemData>> mRewardDic;
    int mGroupIndex = 0;
    int mSelectdIndex = 0;
    int mReqUiIndex = 0;
    int mOpenCount = 0;
    std::int64_t mEndTime = 0;  // s
    std::string mTimeStr;
    float mTimeInterval = 1;
    bool mForceLayoutTag = false;
    bool InitModelTag = false;
    Stage mStage = Stage::eChoice;
    int mSetUpStep = 0;
    std::map<int, Chest_ItemSAComponent*> mSkeloBoxDic;
    std::map<int, RewardItemSAComponent*> mRewardItemDic;
    std::map<int, engine::GameObject*> mParticleDic;

    void Init() override;
    void RefreshGroupInfo(int group);
    void SelectEquip(int index);
    void ConfirmSelect();
    // A click on the box at `position`: 400 diamonds, or the ad-or-ticket chooser for the board's first box.
    void PayBox(int position);
    // RefreshGroups::kLuckyChest_ReqReward: draws, records, grants and saves; the box then opens on screen.
    void OnReqReward(const std::string& arg);
    int RandRewardIndex() const;
    int BoxCost() const;
    void Step(float dt);
    // The model address the preview shows for a candidate; empty when its kind has none.
    static std::string PreviewKey(const BaseItemData& candidate);

    static void Reflect(engine::TypeBuilder<UI_LuckyChest>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::map<int, int>* Records() const;
    engine::Transform* Anchor(int position) const;
    std::array<engine::Toggle*, LuckyChestTable::kGroups> Tabs() const;
    void BuildRewards();
    void ShowChoice();
    void ShowBoardControls();
    void LayoutBoard();
    Chest_ItemSAComponent* MakeBox(int position, engine::Transform* at);
    RewardItemSAComponent* MakeReward(int reward, engine::Transform* at);
    void PlaceReward(int position, int reward);
    void SetBoxesEnabled(bool on);
    void PlaceGlows();
    void PlaceGlow(int position);
    void TakeOverPreview();
    void RefreshPreview();
    void RestorePreview();
    void Leave();
    void PlaceTitle();
    void PlaceSelectMark();
    void UnlockCandidateScroll();
    void ShowMainMenuObject(bool shown) const;
    // Runs `then` on the next frame, once the layout of this one is built.
    engine::Routine NextFrameThen(void (UI_LuckyChest::*then)());
    engine::Routine SetUpBoard();
    engine::Routine OpenBox(int position, int reward);

    std::vector<std::shared_ptr<BaseItemData>> shown_;
    engine::Ref<engine::GameObject> planeEquip_, planeSelect_, planeShow_, equipShow_;
    engine::Vector3 planeEquipPos_{}, planeSelectPos_{};
    std::string previewKey_;
    bool left_ = false;
};

}  // namespace game
