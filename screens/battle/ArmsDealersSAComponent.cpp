/*
 * Drives a window that offers one skill to take or refuse. Start fetches the skill, fills in the
 * price and connects both buttons and the back key; Deal or Refuse then ends the offer once and
 * calls the exit action. Deal grants the skill by one of two routes, depending on whether an
 * expedition level is running.
 */
#include "screens/battle/ArmsDealersSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/SupplyShared.h"
#include "screens/battle/UI_Supply.h"

#include <cmath>

namespace game {

void ArmsDealersSAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    GameRunningData& model = *gm->GetRunningData();
    devilSkill = model.GetShowDevilUISkillsData();
    supply::ShowSkill(transform()->Find("Bg_Skill_Item_A"), devilSkill);
    // The label's own text is the format, with the price rounded down: a base of 1234 gives 246.8
    // and shows 246.
    if (auto* cost = ScreenControls::Find<engine::Text>(transform(), "Text_TMP_Arms"))
        cost->SetText(
            ScreenControls::FormatOne(cost->text(), static_cast<int>(std::floor(0.2 * model.GetPlayerBaseMaxHp()))));
    if (auto* deal = ScreenControls::Find<engine::Button>(transform(), "Btn_Deal"))
        deal->onClick().AddListener([this] { Deal(); });
    if (auto* refuse = ScreenControls::Find<engine::Button>(transform(), "Btn_Refuse"))
        refuse->onClick().AddListener([this] { Refuse(); });
    // The back key counts as a refusal.
    backKey_.Join(gameObject(), [this] { Refuse(); });
    if (!devilSkill) engine::Log::Warning("UI_Supply: no devil skill offered; only the refusal is left");
}

void ArmsDealersSAComponent::Deal() {
    // Without a skill this returns before done_ is set, so Refuse still works and the window can
    // be left.
    if (done_ || !devilSkill) return;
    // Set before anything is granted; a second click or the back key then finds the offer closed.
    done_ = true;
    mIsDeal_ = true;
    for (const char* name : {"Btn_Deal", "Btn_Refuse"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (GameManager* gm = LiveGameManager(); gm && gm->IsExpeditionLevel()) {
        supply::GrantExpeditionSkill(*gm, devilSkill, true);
    } else if (gm) {
        gm->GetRunningData()->ChangeDevilSelectedTimeInBattleScene(1);
        engine::Transform* from = transform()->Find("Bg_Skill_Item_A/Icon_Skill");
        // The flight starts at the skill icon, or at the window itself when the icon is not found.
        if (!from) from = transform();
        gm->SkillFlyToPlayer(from->position(), from->rotation(), 1, devilSkill, true, nullptr, true, true);
    }
    // Runs last, after the skill has been handed over and mIsDeal_ is set.
    if (exit_) exit_();
}

void ArmsDealersSAComponent::Refuse() {
    if (done_) return;
    done_ = true;
    for (const char* name : {"Btn_Deal", "Btn_Refuse"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (exit_) exit_();
}

void ArmsDealersSAComponent::OnDestroy() {
    backKey_.OwnerDestroyed(gameObject());
}

ENGINE_REGISTER_TYPE(ArmsDealersSAComponent);

}  // namespace game
