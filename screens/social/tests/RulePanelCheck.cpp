/*
 * Opens a rules panel twice by its help button and closes it once by each way out, so windows with
 * such a panel can share the check.
 */
#include "screens/social/tests/RulePanelCheck.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/Panel_RuleSAComponent.h"

#include <gtest/gtest.h>

namespace game {

// The panel gets a frame after each opening before it is used. A failed ASSERT leaves only this
// function, so the calling test goes on after it.
void ExpectRulesCloseThemselves(const engine::Ref<engine::Button>& help,
                                const engine::Ref<Panel_RuleSAComponent>& panel,
                                const std::function<void()>& nextFrame) {
    ASSERT_TRUE(help && panel);
    help->onClick().Invoke();
    nextFrame();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(panel->Btn_Close_Rule);
    panel->Btn_Close_Rule->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the close button hides it";
    help->onClick().Invoke();
    nextFrame();
    auto* extend = panel->GetComponent<UI_EventExtend>();
    ASSERT_NE(extend, nullptr);
    engine::PointerEventData tap;
    extend->OnPointerClick(tap);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "a tap on the panel hides it";
}

}  // namespace game
