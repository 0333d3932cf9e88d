/*
 * Runs the angel's choice between two stage skills. Start takes the offers from the running
 * battle, builds the second card by copying the first, and connects both buttons to Pick. Pick
 * grants the chosen skill and then calls the exit action, which must therefore be set before
 * either path reaches it. The done_ flag is shared by Start and Pick, so a choice that is over
 * can't be made again.
 */
#include "screens/battle/NomarlSupplySAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/SupplyShared.h"
#include "screens/battle/UI_Supply.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

namespace game {

void NomarlSupplySAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    mSkillList = gm->GetRunningData()->GetShowAngleUISkillsData();
    backKey_.Join(gameObject(), nullptr);
    engine::Transform* templ = transform()->Find("Cards/Bg_Skill_Item_N");
    if (mSkillList.size() < 2 || !templ) {
        // Without two offers there is nothing to pick and the cut scene would wait for ever.
        engine::Log::Warning(fmt::format("UI_Supply: {} angel skills offered; the angel goes", mSkillList.size()));
        // Hides the lone template card and ends the choice at once; done_ is set before exit_ so a
        // later Pick does nothing.
        if (templ) UI_WindowBase::SetShown(templ, false);
        done_ = true;
        if (exit_) exit_();
        return;
    }
    // The copy is taken before either card is filled and goes under the same parent, so both start
    // from the same template.
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), templ->parent());
    copy->SetName("Bg_Skill_Item_N2");
    supply::ShowSkill(templ, mSkillList[1]);
    supply::ShowSkill(copy->transform(), mSkillList[0]);
    // The order matters: the copy shows mSkillList[0] and the template mSkillList[1], so a
    // button's index is also its skill's index. Pick(1) grants what the template card shows.
    cards_ = {engine::Ref<engine::Button>(copy->GetComponent<engine::Button>()),
              engine::Ref<engine::Button>(templ->GetComponent<engine::Button>())};
    for (int i = 0; i < 2; ++i)
        if (cards_[static_cast<std::size_t>(i)])
            cards_[static_cast<std::size_t>(i)]->onClick().AddListener([this, i] { Pick(i); });
    FirstTimeDot(*gm);
}

// Activity mode reports nothing. Stage and wave must both match exactly, and each pair occurs once
// in the table, so a call reports at most one event: stage 1, wave 15 gives
// FirstTime53_2_Mothership, while wave 16 gives none.
void NomarlSupplySAComponent::FirstTimeDot(GameManager& gm) {
    if (gm.mGameModeType_ == GameManager::GameModeType::eActivityMode) return;
    struct Dot {
        int stage, wave;
        const char* event;
    };
    static constexpr Dot kDots[] = {{0, 5, "FirstTime8_1_Mothership"},    {0, 15, "FirstTime20_1_Mothership"},
                                    {1, 5, "FirstTime41_2_Mothership"},   {1, 15, "FirstTime53_2_Mothership"},
                                    {1, 25, "FirstTime65_2_Mothership"},  {1, 35, "FirstTime77_2_Mothership"},
                                    {1, 45, "FirstTime89_2_Mothership"},  {3, 2, "FirstTime128_4_Mothership"},
                                    {3, 4, "FirstTime130_4_Mothership"},  {3, 7, "FirstTime133_4_Mothership"},
                                    {3, 9, "FirstTime135_4_Mothership"},  {3, 12, "FirstTime138_4_Mothership"},
                                    {3, 14, "FirstTime140_4_Mothership"}, {3, 17, "FirstTime143_4_Mothership"},
                                    {3, 19, "FirstTime145_4_Mothership"}};
    for (const Dot& d : kDots)
        if (d.stage == gm.mCurrentStageIndex_ && d.wave == gm.GetCurrentWaveIndex()) gm.DoFirstTimeDotLogic(d.event);
}

void NomarlSupplySAComponent::Pick(int card) {
    // The range check also covers the time before the cards exist, when cards_ is empty.
    if (done_ || card < 0 || card >= static_cast<int>(cards_.size())) return;
    done_ = true;
    // Both buttons are locked, not just the chosen one, as only one skill may be taken.
    for (auto& b : cards_)
        if (b) b->SetInteractable(false);
    GameManager* gm = LiveGameManager();
    engine::Transform* from =
        cards_[static_cast<std::size_t>(card)] ? cards_[static_cast<std::size_t>(card)]->transform() : transform();
    // The flight starts at the card's icon if it has one, else at the card, or at this component
    // when the button is gone.
    if (engine::Transform* icon = from->Find("Icon_Skill")) from = icon;
    // Expedition levels grant the skill directly; other levels grant it through the flight to the
    // player.
    if (gm && gm->IsExpeditionLevel())
        supply::GrantExpeditionSkill(*gm, mSkillList[static_cast<std::size_t>(card)], false);
    else if (gm)
        gm->SkillFlyToPlayer(from->position(), from->rotation(), 1, mSkillList[static_cast<std::size_t>(card)], false,
                             nullptr, false, true);
    if (exit_) exit_();
}

// Pairs with the Join in Start and passes the same game object.
void NomarlSupplySAComponent::OnDestroy() {
    backKey_.OwnerDestroyed(gameObject());
}

ENGINE_REGISTER_TYPE(NomarlSupplySAComponent);

}  // namespace game
