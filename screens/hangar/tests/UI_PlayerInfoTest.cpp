/*
 * Covers the player card and the avatar chooser, from pure calculations to full editing sessions.
 * Play time and the attack and HP totals are checked by calling static functions with hand-made
 * data. The card tests open it as the player's own, with tag 0, or from a ranking row, with tag 1,
 * and watch which edits reach the model and whether closing saves. The chooser keeps its pick to
 * itself until it closes, so its tests compare the pick, the model and the raised refresh group
 * separately. Waits between presses let the pop-ups finish opening or closing.
 */
#include "framework/Format.h"
#include "model/items/ArmorGoodData.h"
#include "model/items/TalentSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/records/AvatarData.h"
#include "model/records/StageData.h"
#include "platform/engine/InputInjector.h"
#include "screens/hangar/AvatarItemSAComponent.h"
#include "screens/hangar/UI_PlayerInfo.h"
#include "screens/hangar/UI_SelectAvatar.h"
#include "screens/hangar/tests/HangarScreensTest.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A wingman that carries HP, so the card must add it to HP and leave it out of attack.
class HpWingman : public WingmanGoodData {
public:
    // Fixed whatever the argument is, so the equipment talent cannot raise it: it adds 40 both at
    // talent level 0 and at level 11.
    int GetHpValue(float) const override { return 40; }
};

class UI_PlayerInfoTest : public hangartest::HangarScreensTest {
protected:
    UI_PlayerInfo* OpenCard(int rankTag) {
        auto* card = Open<UI_PlayerInfo>(UI_PlayerInfo::kName);
        // The tag decides between the editable card (0) and the read-only one (1), and is applied
        // before the frames run.
        if (card) card->ShowSelfInfo(rankTag);
        RunFrames(2);
        return card;
    }
    bool Saved(const std::string& saver) const {
        // Matches the saver's name together with its arguments, so a save made with other
        // arguments does not count.
        return std::find(calls.begin(), calls.end(), saver + "(true,false)") != calls.end();
    }
    void Type(engine::InputField* input, const std::string& text) { input->SetText(text); }
};

TEST_F(UI_PlayerInfoTest, PlayTimeShowsTheTwoLargestUnits) {
    const auto text = [this](int row) { return Model().GetShowText(row); };
    // 3725 seconds are 1 h 2 min 5 s, and the seconds are dropped. A unit that is zero is left
    // out, so 3600 gives "1h" without minutes, but a total of zero still shows "0s". The unit
    // names come from the text table through the callback.
    EXPECT_EQ(UI_PlayerInfo::GetTimeStr(3725, text), "1h 2m");
    EXPECT_EQ(UI_PlayerInfo::GetTimeStr(125, text), "2m 5s");
    EXPECT_EQ(UI_PlayerInfo::GetTimeStr(59, text), "59s");
    EXPECT_EQ(UI_PlayerInfo::GetTimeStr(3600, text), "1h");
    EXPECT_EQ(UI_PlayerInfo::GetTimeStr(0, text), "0s");
}

TEST_F(UI_PlayerInfoTest, AttackAndHpCombineEquipmentTalentsPercentsAndTheFlownPlane) {
    PlayerInfo info(0, 5, "Ace", "", "");
    info.Init(0, 0, 0, 99, 0, 0, 0, 0);
    // Growth counts from level 1, so a piece at level n adds n - 1 steps: the weapon gives 100 + 2
    // * 10 = 120 and the armor 200 + 20 = 220. The wingman's 50 attack must not appear in the
    // result.
    auto weapon = std::make_shared<WeaponGoodData>();
    weapon->mAtkVal_ = 100;
    weapon->mAtkLvUpChangeVal_ = 10;
    weapon->mLv_ = 3;
    ExtraSkill extra;
    extra.mABTtype_ = ExtraSkillType::eExtraAttack;
    extra.mBaseVal_ = 10;
    weapon->mExtraSkillList_.push_back(extra);
    auto armor = std::make_shared<ArmorGoodData>();
    armor->mHpVal_ = 200;
    armor->mHpLvUpChangeVal_ = 20;
    armor->mLv_ = 2;
    auto wingman = std::make_shared<HpWingman>();
    wingman->mAtkVal_ = 50;
    wingman->mLv_ = 1;
    info.mEquipedEquipmentDic_ = {
        {EquipGoodPos::eWeapon, weapon}, {EquipGoodPos::eArmor, armor}, {EquipGoodPos::eLeftWingman, wingman}};
    // Packaged talents: attack 5 + 3 a level, life 50 + 30 a level; the equipment talent at level 0 adds nothing.
    info.mTalentLvDic_ = {{TalentType::eRiseAttack, 2}, {TalentType::eRiseLife, 1}, {TalentType::eRiseEquipment, 0}};
    // No flown plane: 120 + 8, then ceil(10 % of 128) = 13; 220 + 40 + 50.
    EXPECT_EQ(UI_PlayerInfo::CalculateAtkAndHp(info, Model()), std::make_pair(141, 310));

    // Plane 0 flown at level 5: base 30 and 300, 3 and 30 a level, and its own attack ability of 5 from level 1.
    info.mCurPlaneIndex_ = 0;
    info.mPlaneDataDic_ = {{0, {true, 5}}};
    PlaneExtraAB own;
    own.mType_ = PlaneExtraABType::pabAttack;
    own.mABValue_ = 5;
    own.mActiveLv_ = 1;
    PlaneExtraAB later = own;
    later.mActiveLv_ = 6;  // not reached at level 5
    Plane(0).mABList_ = {own, later};
    // The plane's share is added after the percentage: the 141 stays as it was, although base,
    // growth and ability bring 47 more attack. The totals are 188 and 730; the ability that waits
    // for level 6 would have made it 193.
    EXPECT_EQ(UI_PlayerInfo::CalculateAtkAndHp(info, Model()), std::make_pair(30 + 141 + 12 + 5, 300 + 310 + 120));

    // The equipment talent raises every piece before the sum: 12 % of 120 and of 220, each rounded up.
    info.mTalentLvDic_[TalentType::eRiseEquipment] = 11;
    // No plane data exists for this index, so the plane's share drops out again.
    info.mCurPlaneIndex_ = 99;
    // 12 % of 120 is 14.4, rounded up to 15, which gives 135; 26.4 becomes 27 for the armor and
    // gives 247. The talent's 8 is added after that, and the weapon's 10 % is taken from 143: 14.3
    // becomes 15, so attack is 158 and HP 337.
    const int atk = 135 + 8;
    EXPECT_EQ(UI_PlayerInfo::CalculateAtkAndHp(info, Model()),
              std::make_pair(atk + static_cast<int>(std::ceil(0.1f * atk)), 247 + 40 + 50));
}

TEST_F(UI_PlayerInfoTest, TheOwnCardEditsNameGenderAndStatusAndSavesOnlyAChange) {
    Model().SetPlayerName("Ace");
    Model().mSignStr_ = "";
    Model().mSexIndex_ = 2;
    // The stored rank counts from zero, so 4 is shown as "Lv.5".
    Model().mRankLevel_ = 4;
    UI_PlayerInfo* card = OpenCard(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->Btn_ChangeName));
    EXPECT_TRUE(Shown(card->Btn_ChangeAvatar));
    EXPECT_EQ(card->InputName->text(), "Ace");
    EXPECT_EQ(card->Text_PersonalStatus->text(), Model().GetShowText(114));
    EXPECT_EQ(card->Text_Level->text(), "Lv.5");
    EXPECT_TRUE(Shown(card->Icon_Chat_Gender_Private));

    card->Btn_ChangeName->onClick().Invoke();
    RunSeconds(0.3);
    ASSERT_TRUE(card->Panel_Rename->gameObject()->activeSelf());
    // An empty name and the current name are both refused. The change tag must stay false as well,
    // because it stands for an edit worth saving at closing.
    for (const char* refused : {"", "Ace"}) {
        Type(card->InputName_Rename.get(), refused);
        card->Btn_Confirm->onClick().Invoke();
        EXPECT_EQ(Model().PlayerName(), "Ace");
        EXPECT_FALSE(card->mBaseInfoChangeTag) << "\"" << refused << "\"";
    }
    Type(card->InputName_Rename.get(), "Maverick");
    card->Btn_Confirm->onClick().Invoke();
    RunSeconds(0.3);
    EXPECT_EQ(Model().PlayerName(), "Maverick");
    EXPECT_EQ(card->InputName->text(), "Maverick");
    EXPECT_FALSE(card->Panel_Rename->gameObject()->activeSelf());

    card->Select_PlayerGender->onClick().Invoke();
    RunSeconds(0.3);
    EXPECT_TRUE(Shown(card->Img_Set_Private));
    card->Btn_Gender_Female->SetIsOn(true);
    // The choice reaches the model with the toggle itself, before the confirm button is pressed.
    EXPECT_EQ(Model().mSexIndex_, 1);
    EXPECT_TRUE(Shown(card->Img_Set_Female));
    EXPECT_FALSE(Shown(card->Img_Set_Private));
    EXPECT_TRUE(Shown(card->Icon_Chat_Gender_Female));
    card->Btn_Confirm_SelectGender->onClick().Invoke();
    RunSeconds(0.3);

    // Status: a new line applies; the same line again keeps the pop-up; empty clears it.
    card->PersonalStatus->onClick().Invoke();
    RunSeconds(0.3);
    Type(card->InputField_PersonalStatus_Edit.get(), "Top gun");
    card->Btn_Confirm_PersonalStatus_Edit->onClick().Invoke();
    RunSeconds(0.3);
    EXPECT_EQ(Model().mSignStr_, "Top gun");
    EXPECT_EQ(card->Text_PersonalStatus->text(), "Top gun");
    card->PersonalStatus->onClick().Invoke();
    RunSeconds(0.3);
    // Nothing is typed this time, so the field still holds "Top gun" and the confirm counts as no
    // change.
    card->Btn_Confirm_PersonalStatus_Edit->onClick().Invoke();
    RunSeconds(0.3);
    EXPECT_TRUE(card->Panel_PersonalStatus_Edit->gameObject()->activeSelf()) << "unchanged: stays open";
    Type(card->InputField_PersonalStatus_Edit.get(), "");
    card->Btn_Confirm_PersonalStatus_Edit->onClick().Invoke();
    RunSeconds(0.3);
    // Unlike the name, the status may be emptied; the card then falls back to the placeholder text
    // it showed at the start.
    EXPECT_EQ(Model().mSignStr_, "");
    EXPECT_EQ(card->Text_PersonalStatus->text(), Model().GetShowText(114));

    // Forgets calls made during the edits, so the save found below comes from closing the card.
    calls.clear();
    card->Btn_Close->onClick().Invoke();
    RunSeconds(1);
    EXPECT_FALSE(Window(UI_PlayerInfo::kName));
    EXPECT_TRUE(Saved("SavePlayerInfo"));
}

TEST_F(UI_PlayerInfoTest, ClosingUnchangedSavesNothingAndTheBackKeyClosesAPopUpFirst) {
    UI_PlayerInfo* card = OpenCard(0);
    ASSERT_NE(card, nullptr);
    card->Btn_ChangeName->onClick().Invoke();
    RunSeconds(0.3);
    calls.clear();
    // Escape goes to the topmost layer: the first press closes the rename pop-up and leaves the
    // card open, the second closes the card.
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunSeconds(0.3);
    EXPECT_FALSE(card->Panel_Rename->gameObject()->activeSelf());
    EXPECT_TRUE(Window(UI_PlayerInfo::kName));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunSeconds(1);
    EXPECT_FALSE(Window(UI_PlayerInfo::kName));
    EXPECT_FALSE(Saved("SavePlayerInfo"));
}

TEST_F(UI_PlayerInfoTest, ARankingRowOpensItReadOnlyAndAStagePastTheLastShowsTheLast) {
    Model().mAchieveStage_ = 1000;
    UI_PlayerInfo* card = OpenCard(1);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Shown(card->Btn_ChangeName));
    EXPECT_FALSE(Shown(card->Btn_ChangeAvatar));
    EXPECT_FALSE(card->Select_PlayerGender->interactable());
    EXPECT_FALSE(card->PersonalStatus->interactable());
    // The press must be refused by the card itself, not just by the button being hidden.
    card->Btn_ChangeName->onClick().Invoke();
    EXPECT_FALSE(card->Panel_Rename->gameObject()->activeSelf());
    const StageData* last = Model().GetStageData(Model().GetAllStagesCount() - 1);
    ASSERT_NE(last, nullptr);
    // Stages are shown as sort id plus one and wave count, so a last stage with sort id 9 and 20
    // waves would read "10-20".
    EXPECT_EQ(card->Text_Stage_Num->text(), Format("{0}-{1}", last->mSortId_ + 1, last->mWaveCount_));
}

TEST_F(UI_PlayerInfoTest, AFlagComesOnlyFromALetterCode) {
    // "../x" is not made of letters, and "ZZ" is but has no flag; both must leave the sprite null.
    // The first entry spells out its type so that the list's element type can be deduced.
    for (const auto& [code, flag] : {std::pair<std::string, bool>{"US", true}, {"../x", false}, {"ZZ", false}}) {
        auto* card = Open<UI_PlayerInfo>(UI_PlayerInfo::kName);
        ASSERT_NE(card, nullptr);
        PlayerInfo info(0, 0, "Ace", code, "");
        info.Init(0, 0, 0, 0, 0, 0, 0, 0);
        card->InitWithData(info, nullptr);
        RunFrames(2);
        EXPECT_EQ(card->Country->sprite() != nullptr, flag) << code;
        card->Close(true);
        RunFrames(2);
    }
}

class UI_SelectAvatarTest : public hangartest::HangarScreensTest {
protected:
    UI_SelectAvatar* OpenChooser() {
        auto* chooser = Open<UI_SelectAvatar>(UI_SelectAvatar::kName);
        RunFrames(2);
        return chooser;
    }
    void Pick(const std::string& parameter) {
        // Raises the same refresh group the chooser listens to, with the avatar index as text, so
        // invalid text can be tried without a cell.
        UI_Manager::GetInstance()->InvokeRefreshEvent(parameter, RefreshGroups::kAvatar_Change);
    }
};

TEST_F(UI_SelectAvatarTest, ThePickAppliesAtClosingOnlyWhenItChanged) {
    Model().mAvatarIndex_ = 2;
    Listen(RefreshGroups::kRefresh_Avatar_Icon);
    UI_SelectAvatar* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    const int count = static_cast<int>(Model().mAvatarDataDic_.size());
    ASSERT_EQ(static_cast<int>(chooser->mAvatarItemList.size()), count);
    ASSERT_GE(count, 3);
    EXPECT_TRUE(Shown(chooser->mAvatarItemList[2]->Bg_Avatar_Select));
    // Run in order, each from the pick before it: -1 and the count itself lie just outside the
    // range and keep 2, "1" is taken, and "x" ends up as 0.
    const std::pair<std::string, int> cases[] = {{"-1", 2}, {std::to_string(count), 2}, {"1", 1}, {"x", 0}};
    for (const auto& [parameter, pick] : cases) {
        Pick(parameter);
        EXPECT_EQ(chooser->mCurSelectedIndex, pick) << parameter;
    }
    EXPECT_TRUE(Shown(chooser->mAvatarItemList[0]->Bg_Avatar_Select));
    EXPECT_FALSE(Shown(chooser->mAvatarItemList[2]->Bg_Avatar_Select));
    EXPECT_EQ(Model().mAvatarIndex_, 2) << "nothing applies before closing";
    // A cell's press asks for its avatar; pressing the pick asks nothing.
    chooser->mAvatarItemList[1]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(chooser->mCurSelectedIndex, 1);
    chooser->Btn_Close->onClick().Invoke();
    RunSeconds(1);
    EXPECT_EQ(Model().mAvatarIndex_, 1);
    EXPECT_EQ(Raised(RefreshGroups::kRefresh_Avatar_Icon), 1);

    // Picking and coming back before closing raises nothing.
    chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    // The model holds 1 by now, so 0 and back to 1 ends where it began. The listener is still
    // counting from the first half, so a total of 1 means that this closing raised nothing.
    Pick("0");
    Pick("1");
    chooser->Btn_Close->onClick().Invoke();
    RunSeconds(1);
    EXPECT_EQ(Raised(RefreshGroups::kRefresh_Avatar_Icon), 1);
}

}  // namespace
}  // namespace game
