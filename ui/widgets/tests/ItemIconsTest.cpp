/*
 * Tests the pooled item, equipment, forge and chest icons, the reward cell and the JSON text of
 * equipment links. The fixture installs fake pop-ups under the names the icons open, so a click is
 * judged by the lines it leaves in the shared window log. Icons are taken from the pool, drawn,
 * clicked and stored again, and a reused one must carry nothing over from its earlier user. The
 * link tests set row counts and record makers on the fake model, which decide what a link can
 * refer to.
 */
#include "platform/anim/Skeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/support/Shown.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/EquipLink.h"
#include "ui/widgets/Icon_RewardSAComponent.h"
#include "ui/widgets/ItemBox.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemEquipForge.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"
#include "ui/widgets/tests/FakeWindows.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Shown;

using game::GoodType;
using game::ItemType;
using game::QualityType;
using testsupport::MakeEquip;
using testsupport::MakeItem;
using widgettest::WindowCalls;
using Forge = game::ItemEquipForge::ForgeItemState;

class ItemIconsTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The log and FakeForge::sameCount are static and outlive a test, so both are reset before
        // anything is drawn.
        WindowCalls().Clear();
        widgettest::FakeForge::sameCount = 0;
        AddItemIcons();
        AddWindow("UI_Material_Popup", widgettest::FakeWindowTemplate("UI_Material_Popup", "FakeMaterialPopup"));
        AddWindow("UI_Equip_Popup", widgettest::FakeWindowTemplate("UI_Equip_Popup", "FakeEquipPopup"));
        AddWindow("UI_Equip_Forge", widgettest::FakeWindowTemplate("UI_Equip_Forge", "FakeForge"));
        StartUi();
    }
    // Accepts any component of the icon, since the button is looked up on the same object; an icon
    // without a button would crash here.
    static void Click(engine::Component* icon) { icon->GetComponent<engine::Button>()->Press(); }
};

TEST_F(ItemIconsTest, APooledItemIconComesBackWithItsCountShownAndItsClickOn) {
    game::ItemNormal* icon = game::ItemNormal::CreateItemFromPool(MakeItem(ItemType::eGold, 250));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->mNumTxt->text(), "x250");
    EXPECT_EQ(icon->mIcon->sprite()->name(), "icon_11_4");
    // Leaves the icon in the worst state a user could hand back: count hidden, click off, scale
    // zero. The next creation has to undo all three.
    icon->SetCountShow(false);
    icon->SetClickEnable(false);
    icon->transform()->SetLocalScale({0, 0, 0});
    icon->PoolStore();

    game::ItemNormal* again = game::ItemNormal::CreateItemFromPool(MakeItem(ItemType::eDiamond, 3));
    ASSERT_EQ(again, icon);  // the same pooled object
    EXPECT_TRUE(Shown(again->mNumTxt.get()));
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
    EXPECT_TRUE(again->GetComponent<engine::Button>()->enabled());
    again->SetCountShow(true);  // already shown: nothing to do
    EXPECT_TRUE(Shown(again->mNumTxt.get()));
    again->SetCountShow(false);
    EXPECT_FALSE(Shown(again->mNumTxt.get()));

    RunFrames(1);
    Click(again);
    // item5 is the diamond, so the click reads the new record and not the gold of the first use.
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"Material item5"}));
}

TEST_F(ItemIconsTest, NullDataOrAMissingPrototypeGivesNoIcon) {
    EXPECT_EQ(game::ItemNormal::CreateItemFromPool(nullptr), nullptr);
    EXPECT_EQ(game::ItemEquip::CreateItemEquipFromPool(nullptr), nullptr);
    // The forge icon differs from the other two: null data yields a real but inactive object, so a
    // caller cannot detect it by testing for null.
    game::ItemEquipForge* hidden = game::ItemEquipForge::CreateItemEquipFromPool(nullptr, 0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    // The prototypes are released before the file is blanked, so the next creation has to go back
    // to the file and finds nothing usable in it.
    game::GameProtoObjectsManager::GetInstance()->ReleaseAll();
    res.Write("UI/Widgets/Item_Box.json", "");
    EXPECT_EQ(game::ItemBox::CreateItemBoxFromPool(0), nullptr);
}

TEST_F(ItemIconsTest, EquipmentLookFollowsQualityAndKind) {
    // The edge effect belongs to red quality. A skill piece swaps the plain icon for the skill
    // background, so exactly one of skillBg and plainIcon is true in each row.
    struct Case {
        QualityType quality;
        GoodType good;
        bool edge, skillBg, plainIcon;
    } cases[] = {
        {QualityType::eOrange, GoodType::eWeapon, false, false, true},
        {QualityType::eRed, GoodType::eWeapon, true, false, true},
        {QualityType::eBlue, GoodType::eSkillEq, false, true, false},
    };
    for (const Case& c : cases) {
        game::ItemEquip* icon = game::ItemEquip::CreateItemEquipFromPool(MakeEquip(3, 1, 12, c.quality, c.good));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(Shown(icon->mEdgeEffect.get()), c.edge);
        EXPECT_EQ(Shown(icon->mSkillBg.get()), c.skillBg);
        EXPECT_EQ(Shown(icon->mIcon.get()), c.plainIcon);
        EXPECT_EQ(icon->mLvTxt->text(), "Lv.12");
        // The background sprite is named after the numeric quality value, so renumbering
        // QualityType would also change which sprite is asked for.
        EXPECT_EQ(icon->mBackIcon->sprite()->name(), "quality_" + std::to_string(static_cast<int>(c.quality)));
        icon->PoolStore();
    }
}

TEST_F(ItemIconsTest, EquipStateShowsExactlyOneMark) {
    game::ItemEquip* icon = game::ItemEquip::CreateItemEquipFromPool(MakeEquip(3, 0));
    using S = game::EquipState;
    // eNormal has no mark of its own and comes last, which shows that the mark left by eUpgrade is
    // taken down.
    for (S state : {S::eNew, S::eEquip, S::eUpgrade, S::eNormal}) {
        icon->SetEquipState(state);
        EXPECT_EQ(Shown(icon->mTipsNew.get()), state == S::eNew);
        EXPECT_EQ(Shown(icon->mTipsEquip.get()), state == S::eEquip);
        EXPECT_EQ(Shown(icon->mTipsUpgrade.get()), state == S::eUpgrade);
    }
}

TEST_F(ItemIconsTest, EquipmentClickOpensOneDetailAndModesResetOnReuse) {
    auto weapon = MakeEquip(3, 2);
    game::ItemEquip* icon = game::ItemEquip::CreateItemEquipFromPool(weapon);
    // Position 0 and the chat mode set by JustShowEquipment both reach the pop-up and end up in
    // the line "EquipPopup equip3_2 0 chat=true".
    icon->mEquipedPos = 0;
    icon->JustShowEquipment();
    RunFrames(1);
    Click(icon);
    Click(icon);  // the pop-up is open: nothing more
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"EquipPopup equip3_2 0 chat=true"}));

    // In this mode the level is hidden and the click goes to the material pop-up, although the
    // record is still equipment.
    icon->SetShowDescribtion();
    EXPECT_FALSE(Shown(icon->mLvTxt.get()));
    Click(icon);
    EXPECT_EQ(WindowCalls().lines.back(), "MaterialEquip equip3_2");

    icon->InitWithData(weapon);  // the next user gets the normal mode back
    EXPECT_TRUE(Shown(icon->mLvTxt.get()) && Shown(icon->mTypeBackIcon.get()));
    EXPECT_FALSE(icon->mShowDecribtion || icon->mJustShowTag);
}

// With deferred loading both sprite requests are still pending when Flush completes them. The gold
// sprite was asked for by a drawing that is no longer current, so it must not replace the
// diamond's icon_11_5.
TEST_F(ItemIconsTest, ASpriteOfAnEarlierDrawingIsDropped) {
    testsupport::Sprites().deferred = true;
    game::ItemNormal* icon = game::ItemNormal::CreateItemFromPool(MakeItem(ItemType::eGold, 1));
    icon->InitWithData(MakeItem(ItemType::eDiamond, 1));
    testsupport::Sprites().Flush();
    EXPECT_EQ(icon->mIcon->sprite()->name(), "icon_11_5");
}

TEST_F(ItemIconsTest, ForgeIconMarksAndClicks) {
    auto piece = MakeEquip(3, 0);
    // The second argument is the number of equal pieces: two give no forge mark, three do.
    game::ItemEquipForge* two = game::ItemEquipForge::CreateItemEquipFromPool(piece, 2);
    game::ItemEquipForge* three = game::ItemEquipForge::CreateItemEquipFromPool(piece, 3);
    EXPECT_FALSE(Shown(two->mTipsForge.get()));
    EXPECT_TRUE(Shown(three->mTipsForge.get()));
    RunFrames(1);

    // The icon looks for an open forge window at click time, so without one the press must do
    // nothing at all.
    Click(three);  // no forge window open: nothing
    EXPECT_TRUE(WindowCalls().lines.empty());
    ASSERT_NE(game::WidgetSupport::OpenPopUpObject("UI_Equip_Forge"), nullptr);
    // A normal piece is added and a selected one removed. A locked piece ignores the click unless
    // its same count is -1, in which case the click removes it.
    struct Case {
        Forge state;
        int sameCount;
        const char* call;
    } cases[] = {{Forge::eNormal, 0, "ForgeAdd equip3_0"},
                 {Forge::eSelected, 0, "ForgeRemove equip3_0"},
                 {Forge::eLocked, 0, nullptr},
                 {Forge::eLocked, -1, "ForgeRemove equip3_0"}};
    for (const Case& c : cases) {
        WindowCalls().Clear();
        // Written straight into the icon, because FakeForge::sameCount stays 0 throughout this
        // test.
        three->mSameCount = c.sameCount;
        three->SetForgeState(c.state);
        EXPECT_EQ(Shown(three->mImgLock.get()), c.state == Forge::eLocked);
        EXPECT_EQ(Shown(three->mImgSelected.get()), c.state == Forge::eSelected);
        Click(three);
        // A null call stands for no log line; the check also keeps std::string from being built
        // from a null pointer, which is undefined behaviour.
        EXPECT_EQ(WindowCalls().lines, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(ItemIconsTest, ChestSkinByIndex) {
    // Index 0 has the skin "pt"; 1 and even -1 give "js", so a negative index does not fail. The
    // first entry spells out std::pair because the element type is deduced from it.
    for (auto [index, skin] : {std::pair{0, "pt"}, {1, "js"}, {-1, "js"}}) {
        game::ItemBox* box = game::ItemBox::CreateItemBoxFromPool(index);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->Skelo_Box->skeleton(), nullptr);
        EXPECT_EQ(box->Skelo_Box->skeleton()->skin(), skin);
        box->PoolStore();
    }
}

TEST_F(ItemIconsTest, RewardCellShowsTheExperienceAShareIsWorth) {
    CopyPackaged("UI/Widgets/Icon_Reward");
    auto cell = engine::Resources::Load<engine::GameObject>("UI/Widgets/Icon_Reward");
    struct Case {
        int count, needed;
        const char* shown;
    } cases[] = {{50, 300, "150"}, {33, 100, "33"}, {1, 150, "2"}};
    // The count is a percentage of the points needed: 50 of 300 is 150 and 33 of 100 is 33. 1 of
    // 150 is 1.5 and is shown as 2, so the fraction is not simply cut off.
    for (const Case& c : cases) {
        links.model.curRankUpgradeExp = c.needed;
        auto* reward = engine::Object::Instantiate(cell.get())->GetComponent<game::Icon_RewardSAComponent>();
        // The cell draws itself from mData when the frame runs, so the record has to be in place
        // before that.
        reward->mData = MakeItem(ItemType::eExp, c.count);
        RunFrames(1);
        EXPECT_EQ(reward->Text_rNum->text(), c.shown);
        EXPECT_EQ(reward->GetComponent<engine::Image>()->sprite()->name(), "icon_11_17");
    }
}

TEST_F(ItemIconsTest, LinkJsonHoldsTheThreeMembersInOrder) {
    // The text is compared as a whole, so member order and the absence of spaces are part of what
    // is checked.
    EXPECT_EQ(game::EquipLink::CreateEquipJson(*MakeEquip(3, 0, 1)), R"({"equipType":3,"equipIndex":0,"equipLv":1})");
}

TEST_F(ItemIconsTest, ALinkFromAnotherPlayerIsCheckedBeforeTheModelMakesARecord) {
    // Type 3 has ten rows, so index 9 is the last one accepted and index 10 appears among the bad
    // links.
    links.model.rowCounts[3] = 10;
    links.model.makers[3] = [](int row, int) { return MakeEquip(3, row); };
    // The makers for types 4 and 5 return equipment of no kind and a plain item. Neither is a
    // usable piece of equipment, and links of both types are expected to be dropped.
    links.model.makers[4] = [](int row, int) {
        auto e = MakeEquip(4, row);
        e->good = GoodType::eNone;
        return e;
    };
    links.model.makers[5] = [](int, int) { return MakeItem(ItemType::eGold, 1); };
    auto good = game::EquipLink::GetEquipByJson(R"({"equipType":3,"equipIndex":9,"equipLv":7})");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetDataIndex(), 9);
    EXPECT_EQ(good->GetLv(), 7);
    ASSERT_NE(game::EquipLink::GetEquipByJson(R"({"equipType":3,"equipIndex":0,"equipLv":100})"), nullptr)
        << "the maximum level itself passes";

    // The list covers text that is no JSON object, a missing member, a fraction and a string where
    // an integer belongs, and types, rows and levels out of range. 99999999999 does not fit a
    // 32-bit int, and type 2 has no maker here. Levels run from 1 to 100, so 0 and 101 are the
    // nearest ones refused.
    const char* bad[] = {
        "not json",
        "[3,0,1]",
        R"({"equipType":3,"equipIndex":0})",
        R"({"equipType":3,"equipIndex":0.5,"equipLv":1})",
        R"({"equipType":"3","equipIndex":0,"equipLv":1})",
        R"({"equipType":11,"equipIndex":0,"equipLv":1})",
        R"({"equipType":3,"equipIndex":-1,"equipLv":1})",
        R"({"equipType":3,"equipIndex":10,"equipLv":1})",
        R"({"equipType":3,"equipIndex":99999999999,"equipLv":1})",
        R"({"equipType":4,"equipIndex":0,"equipLv":1})",
        R"({"equipType":5,"equipIndex":0,"equipLv":1})",
        R"({"equipType":2,"equipIndex":0,"equipLv":1})",
        R"({"equipType":3,"equipIndex":0,"equipLv":0})",
        R"({"equipType":3,"equipIndex":0,"equipLv":101})",
        R"({"equipType":3,"equipIndex":0,"equipLv":1000000000})",
    };
    for (const char* text : bad) {
        // Cleared for each text, so the count of 1 means that this very link was logged once.
        log.Clear();
        EXPECT_EQ(game::EquipLink::GetEquipByJson(text), nullptr) << text;
        EXPECT_EQ(log.Count("[EquipLink] bad equipment link dropped"), 1) << text;
    }
}

}  // namespace
