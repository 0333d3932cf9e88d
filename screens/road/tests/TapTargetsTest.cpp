#include "platform/engine/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "screens/road/TapTargets.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

class TapTargetsTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::EventSystem::EnsureCurrent();
    }
    // A 200 x 100 row at `pos` (from the screen's lower left) holding a button that fills it.
    engine::Button* Row(const std::string& name, Vector2 pos, int* clicks) {
        RectTransform* row = MakeRect(name, RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, pos, {200, 100});
        engine::Image* image = MakeImage("Btn_Buy", row);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    // An image drawn over the rectangle at `pos` of `size`.
    void Cover(Vector2 pos, Vector2 size) {
        RectTransform* r = MakeRect("Cover", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, pos, size);
        r->gameObject()->AddComponent<engine::Image>();
    }
};

TEST_F(TapTargetsTest, ATapLandsOnTheFirstObjectSoNamedThatATouchReaches) {
    int covered = 0, open = 0;
    Row("Row0", {100, 100}, &covered);
    Row("Row1", {600, 600}, &open);
    Cover({100, 100}, {200, 100});  // all of row 0
    Cover({650, 620}, {100, 60});   // row 1's middle only, as a label over its button
    const auto p = TapTargetOf("Btn_Buy");
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->x >= 600 && p->x <= 800 && p->y >= 600 && p->y <= 700) << p->x << " " << p->y;
    EXPECT_FALSE(p->x > 650 && p->x < 750 && p->y > 620 && p->y < 680) << "under the label";
    EXPECT_EQ(TapTargetOf("Row1/Btn_Buy"), p) << "a path ends in the object's parents";

    struct Case {
        const char* name;
        const char* why;
    };
    for (const Case& c : {Case{"Row0/Btn_Buy", "covered whole"}, Case{"Other/Btn_Buy", "no such parent"},
                          Case{"Btn_Sell", "no such object"}})
        EXPECT_FALSE(TapTargetOf(c.name).has_value()) << c.why;
    Row("Far", {5000, 100}, &covered);
    EXPECT_FALSE(TapTargetOf("Far/Btn_Buy").has_value()) << "off the screen";

    // Played by a script: the reachable row's button is clicked, the covered one never.
    InstallTapTargets();
    engine::InputScript::Parse("frame 1 tap Btn_Buy\nframe 3 tap Row0/Btn_Buy", "taps");
    RunFrames(5);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(engine::InputScript::Skipped(), std::vector<std::string>{"taps:2: frame 3 tap Row0/Btn_Buy"});
}

}  // namespace
}  // namespace game
