/*
 * Checks where the layout groups put their children and how a size fitter resizes its own
 * rectangle. Each test builds a panel, gives children preferred sizes, forces a rebuild or runs a
 * frame, and compares the placed rectangles with numbers worked out by hand. Placement is measured
 * from the parent's top-left corner with y growing downwards, so expected values read in layout
 * order.
 */
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace engine::testing_ui {
namespace {

class LayoutTest : public testsupport::UiFixture {
protected:
    // A top-left anchored panel of the given size.
    RectTransform* Panel(Vector2 size) {
        // With anchors and pivot at the top-left, a change of height moves the bottom edge and
        // leaves the top where it is.
        return MakeRect("Panel", RectTransform::Of(canvas), {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    }
    // A negative height adds no LayoutElement, so the caller can add and set up its own. The 10 x
    // 10 start size shows up again wherever a group leaves a child's size alone.
    RectTransform* Child(RectTransform* parent, const std::string& name, float preferredHeight) {
        RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        if (preferredHeight >= 0) rt->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
        return rt;
    }
};

// Top-left corner and size of a child in its parent's top-left based coordinates.
Rect PlacedInParent(const RectTransform* rt) {
    // Corners run from bottom-left through top-left and top-right to bottom-right. World y grows
    // upwards, so the child's top is subtracted from the parent's: a parent top at 1920 and a
    // child top at 1910 give y = 10.
    const auto c = rt->GetWorldCorners();
    const auto p = rt->parentRectTransform()->GetWorldCorners();
    return Rect(c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    RectTransform* panel = Panel({200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Left and right leave 200 - 10 - 10 = 180 for the
    // children's width.
    group->SetPadding(RectOffset{10, 10, 10, 0});
    group->SetSpacing(5);
    // With expansion off, the 300 - 135 = 165 left over stays empty below the last child.
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child(panel, "A", 50);
    RectTransform* b = Child(panel, "B", 70);
    RectTransform* hidden = Child(panel, "Hidden", 40);
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = Child(panel, "Ignored", 40);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(PlacedInParent(a), Rect(10, 10, 180, 50));
    // The top is 10 of padding + 50 for A + 5 of spacing = 65.
    EXPECT_EQ(PlacedInParent(b), Rect(10, 65, 180, 70));
    // The inactive child and the ignored one add neither height nor spacing; either would have
    // made this 45 larger.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 10 + 50 + 5 + 70);
    // An ignored child also keeps its own size and is not stretched to the 180 width.
    EXPECT_EQ(ignored->sizeDelta(), Vector2(10, 10));
}

TEST_F(LayoutTest, VerticalGroupSharesSurplusByFlexibility) {
    RectTransform* panel = Panel({100, 200});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child(panel, "A", 50);
    RectTransform* b = Child(panel, "B", 50);
    // Only B is flexible, so it takes the whole surplus of 200 - 100 and grows from 50 to 150,
    // while A stays at its preferred height.
    b->GetComponent<LayoutElement>()->SetFlexibleHeight(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(PlacedInParent(a), Rect(0, 0, 100, 50));
    EXPECT_EQ(PlacedInParent(b), Rect(0, 50, 100, 150));
}

TEST_F(LayoutTest, HorizontalGroupCentresChildrenItDoesNotStretch) {
    RectTransform* panel = Panel({300, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    // Heights are not controlled, so each child keeps its 10 and is centred at (100 - 10) / 2 =
    // 45.
    group->SetChildControlHeight(false);
    RectTransform* a = Child(panel, "A", -1);
    a->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(50);
    RectTransform* b = Child(panel, "B", -1);
    b->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(70);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // 130 of content in 300: 85 on each side; heights are left alone and centred.
    EXPECT_EQ(PlacedInParent(a), Rect(85, 45, 50, 10));
    // B follows A and the spacing: 85 + 50 + 10 = 145.
    EXPECT_EQ(PlacedInParent(b), Rect(145, 45, 70, 10));
    // Reversing swaps the order and keeps the block centred, so A now starts at 85 + 70 + 10 =
    // 165.
    group->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(PlacedInParent(b), Rect(85, 45, 70, 10));
    EXPECT_EQ(PlacedInParent(a), Rect(165, 45, 50, 10));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform* panel = Panel({400, 400});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, "Cell" + std::to_string(i), -1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Columns step by 100 + 10 and rows by 80 + 20. Cell i stands in column i % 3 and row i / 3,
    // so cell 4 is at (110, 100).
    const Rect expected[] = {
        {0, 0, 100, 80}, {110, 0, 100, 80}, {220, 0, 100, 80}, {0, 100, 100, 80}, {110, 100, 100, 80}};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(PlacedInParent(cells[i]), expected[i]) << i;
    // Five cells in three columns need two rows, and the half-filled one counts in full.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 80 * 2 + 20);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The first cell takes the last of the three columns, at 2 * 110 = 220. It does not go to the
    // panel's right edge, since the block of columns itself stays at the left.
    EXPECT_EQ(PlacedInParent(cells[0]), Rect(220, 0, 100, 80));
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup) {
    RectTransform* panel = Panel({200, 10});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    // Fitter and group share one object: the group reports the preferred height and the fitter
    // applies it to the panel.
    panel->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child(panel, "A", 30);
    Child(panel, "B", 30);
    // Marked rebuilds wait for the render step.
    EXPECT_FLOAT_EQ(panel->rect().height, 10);
    RunFrames(1);
    // Two children and one gap: 30 + 4 + 30.
    EXPECT_FLOAT_EQ(panel->rect().height, 64);
    // Adding a child is enough to mark the layout again; the next frame gives 3 * 30 + 2 * 4 = 98.
    Child(panel, "C", 30);
    RunFrames(1);
    EXPECT_FLOAT_EQ(panel->rect().height, 98);
}

TEST_F(LayoutTest, ContentSizeFitterSizesATextToItsPreferredWidth) {
    RectTransform* rt = MakeRect("Label", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {}, {10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello, world");
    rt->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    // The text has 12 characters, each 10 wide at font size 20.
    EXPECT_FLOAT_EQ(rt->rect().width, 12 * 10);
}

}  // namespace
}  // namespace engine::testing_ui
