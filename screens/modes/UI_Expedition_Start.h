#pragma once

#include "ui_holders/UI_Expedition_Start_Generated.h"

#include "controller/modes/ExpeditionModeData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct ExpeditionDifficultyData;

// The event of a tapped cell: its title, description, picture and stamina price; Start pays once and runs the
// event (a battle, a supply, the shop, the quiz, or the roll of a random cell).
class UI_Expedition_Start : public UI_Expedition_Start_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_Start;
    static constexpr int kRollSteps = 31;
    static constexpr float kRollStepSeconds = 0.1f;
    static constexpr float kRollEndWait = 1.5f;
    static constexpr int kShopRowBase = 64;
    static constexpr const char* kRollSound = "Sounds/UI/expedition_random";
    static constexpr std::array<ExpeditionEventType, 6> kRandomEventTypes{
        ExpeditionEventType::eNormalBattle, ExpeditionEventType::eEliteBattle, ExpeditionEventType::eAngel,
        ExpeditionEventType::eDemon,        ExpeditionEventType::eBusinessman, ExpeditionEventType::eFAQ};

    // The type the roll shows at step k: the drawn one at the last step, else the candidates in turn.
    static ExpeditionEventType RollTypeAt(int k, ExpeditionEventType drawn) {
        return k == kRollSteps - 1 ? drawn : kRandomEventTypes[static_cast<std::size_t>(k % 6)];
    }

    void SetExpeditionEventType(std::shared_ptr<ExpeditionModeData> cell) { mExpData = std::move(cell); }
    void Init() override;
    void OnStartClicked();

    bool IsRolling() const { return rolling_; }
    // The types the roll has shown so far, step by step.
    const std::vector<ExpeditionEventType>& RollShown() const { return rollShown_; }

    static void Reflect(engine::TypeBuilder<UI_Expedition_Start>& t) { t.Base<UI_WindowBase>(); }

private:
    void CreatePicture(ExpeditionEventType type, bool createBase, bool show);
    void Pay();
    void RunEvent(ExpeditionEventType type);
    engine::Routine Roll(ExpeditionEventType drawn);

    std::shared_ptr<ExpeditionModeData> mExpData;
    const ExpeditionDifficultyData* mDiffiData = nullptr;
    std::string mSpText;
    std::map<ExpeditionEventType, engine::Ref<engine::GameObject>> mEventModeObjectDic;
    std::map<std::string, engine::Ref<engine::GameObject>> mRandomEventModeDic;
    bool mIsClick = false;
    // Finished loads (a failed one too) of the hidden candidates and of the cell's own pictures.
    int hiddenLoads_ = 0;
    int shownLoads_ = 0;
    int hiddenAsked_ = 0;
    int shownAsked_ = 0;
    bool rolling_ = false;
    std::vector<ExpeditionEventType> rollShown_;
};

}  // namespace game
