/*
 * Covers the editing side of tutorial data: renaming and cloning named tutorials, cloning a touch
 * step, registering step factories and checking times. MakeRegistry builds a fresh registry of two
 * tutorials, and the first two tests change it and look at the entries left. The remaining tests
 * work on single steps or on the shared factory registry.
 */
#include "tests/support/EngineTest.h"
#include "ui/actions/ActionScale.h"
#include "ui/tutorial/UI_TutorAtomBaseDataManager.h"
#include "ui/tutorial/UI_TutorData.h"
#include "ui/tutorial/UI_TutorDelayTime.h"
#include "ui/tutorial/UI_TutorEnd.h"
#include "ui/tutorial/UI_TutorShowTips.h"
#include "ui/tutorial/UI_TutorStart.h"
#include "ui/tutorial/UI_TutorTouchUIObjet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace game;

class TutorRegistryEditingTest : public testsupport::EngineTest {
protected:
    // Afk holds one delay step of 2 s and Equip none, so a test can see whether steps travel with
    // their tutorial.
    UI_TutorData* MakeRegistry() {
        auto* data = engine::Object::New<UI_TutorData>();
        data->AddTutorAtomData("Afk", "first");
        auto delay = std::make_unique<UI_TutorDelayTime>();
        delay->DelayTime_ = 2;
        data->GetTutorAtomData("Afk")->dataList_.push_back(std::move(delay));
        data->AddTutorAtomData("Equip", "second");
        return data;
    }
};

TEST_F(TutorRegistryEditingTest, RenameReindexesAndRefusesATakenOrMissingName) {
    UI_TutorData* data = MakeRegistry();
    EXPECT_TRUE(data->RenameTutorAtomData("Afk", "Talent", "renamed"));
    EXPECT_FALSE(data->IsDataNameExist("Afk"));
    ASSERT_NE(data->GetTutorAtomData("Talent"), nullptr);
    EXPECT_EQ(data->GetTutorAtomData("Talent")->Description, "renamed");
    // The step count shows that the entry kept its steps under the new name.
    EXPECT_EQ(data->GetTutorAtomData("Talent")->GetDataCount(), 1);

    // Equip is taken and Nope does not exist. Both refusals must leave the entries alone, hence
    // the checks on Equip and on the size.
    EXPECT_FALSE(data->RenameTutorAtomData("Talent", "Equip", "clash"));
    EXPECT_FALSE(data->RenameTutorAtomData("Nope", "Other", ""));
    EXPECT_EQ(data->GetTutorAtomData("Equip")->Description, "second");
    EXPECT_EQ(data->dataList_.size(), 2u);
    // An entry's own name does not count as taken, so its text alone can be changed.
    EXPECT_TRUE(data->RenameTutorAtomData("Talent", "Talent", "same name, new text"));
}

TEST_F(TutorRegistryEditingTest, CloneAndAddCopiesEveryStepIndependently) {
    UI_TutorData* data = MakeRegistry();
    EXPECT_TRUE(data->CloneAndAddTutorAtomDataByName("Afk", "Afk2", "copy"));
    UI_TutorAtomData* copy = data->GetTutorAtomData("Afk2");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Description, "copy");
    ASSERT_EQ(copy->GetDataCount(), 1);
    auto* step = dynamic_cast<UI_TutorDelayTime*>(copy->GetDataByIndex(0));
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->DelayTime_, 2);
    // Equal values but different objects: editing the copy's step must not touch the source.
    EXPECT_NE(step, data->GetTutorAtomData("Afk")->GetDataByIndex(0));

    EXPECT_FALSE(data->CloneAndAddTutorAtomDataByName("Afk", "Equip", ""));
    EXPECT_FALSE(data->CloneAndAddTutorAtomDataByName("Nope", "New", ""));
    // Two from MakeRegistry plus one copy; the refused calls add nothing.
    EXPECT_EQ(data->dataList_.size(), 3u);
}

TEST_F(TutorRegistryEditingTest, TouchStepCloneKeepsNamesMaskAndSequencesButNotFindSettings) {
    UI_TutorTouchUIObjet step;
    step.WindowName_ = "Shop";
    step.ControlName_ = "Btn_Buy";
    // The find mode, the path and the delay get non-default values, so that a clone which copied
    // them would show it below.
    step.mControlFindType_ = UI_TutorTouchUIObjet::ControlFindType::ePath;
    step.ControlPath_ = "Panel/Btn_Buy";
    step.mDelayTouchVaildTime_ = 2;
    step.MaskImageOutAction_.loopTime_ = 3;
    step.MaskImageOutAction_.tweenList_.push_back(std::make_unique<ActionScale>());
    step.prefabShowObjectAutoDestory_ = false;

    std::unique_ptr<UI_TutorAtomBaseData> copy = step.Clone();
    auto* touch = dynamic_cast<UI_TutorTouchUIObjet*>(copy.get());
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->TypeName(), "UI_TutorTouchUIObjet");
    EXPECT_EQ(touch->WindowName_, "Shop");
    EXPECT_EQ(touch->ControlName_, "Btn_Buy");
    EXPECT_FALSE(touch->prefabShowObjectAutoDestory_);
    EXPECT_EQ(touch->MaskImageOutAction_.loopTime_, 3);
    ASSERT_EQ(touch->MaskImageOutAction_.getActionCount(), 1);
    // Different addresses prove a deep copy: the clone owns its own tween.
    EXPECT_NE(touch->MaskImageOutAction_.tweenList_[0].get(), step.MaskImageOutAction_.tweenList_[0].get());
    // These fields are reflected with KeepDefault: ePath turns back into eName and the delay of 2
    // into 0.
    EXPECT_EQ(touch->mControlFindType_, UI_TutorTouchUIObjet::ControlFindType::eName);
    EXPECT_EQ(touch->ControlPath_, "");
    EXPECT_FLOAT_EQ(touch->mDelayTouchVaildTime_, 0);
}

TEST_F(TutorRegistryEditingTest, FactoryRegistryAddsOrReplacesByName) {
    auto* manager = UI_TutorAtomBaseDataManager::GetInstance();
    // The manager is shared, so a name of its own keeps this test away from the real kinds.
    manager->RegistTutorAtomBaseData("EditingTestKind", [] { return UI_TutorDelayTime::Create(); });
    manager->RegistTutorAtomBaseData("EditingTestKind", [] { return UI_TutorEnd::Create(); });
    const auto& dic = manager->GetRegistCreateTutorAtomBaseDataDic();
    ASSERT_EQ(dic.count("EditingTestKind"), 1u);
    // The later registration has won over the delay step's factory.
    EXPECT_EQ(dic.at("EditingTestKind")()->TypeName(), "UI_TutorEnd");
}

struct TimeCheckCase {
    std::function<bool(float, std::string&)> check;
    std::string message;
};

TEST_F(TutorRegistryEditingTest, TimeChecksRefuseNegativeTimesWithTheirMessages) {
    for (const TimeCheckCase& c :
         {TimeCheckCase{UI_TutorDelayTime::TimeCheck, "延迟时间不能为负数!"},
          TimeCheckCase{UI_TutorEnd::FadeOutTimeCheck, "遮挡层渐隐时间不能为负数!"},
          TimeCheckCase{UI_TutorShowTips::TimeCheck, "时间不能为负数!"}, TimeCheckCase{UI_TutorStart::TimeCheck, ""}}) {
        // A new string for each case, so no earlier text can stand in for a missing message.
        std::string message;
        EXPECT_TRUE(c.check(0, message));
        EXPECT_EQ(message, "");
        EXPECT_FALSE(c.check(-0.1f, message));
        EXPECT_EQ(message, c.message);
    }
    UI_TutorStart start;
    EXPECT_TRUE(start.ShowStartAlpha());
    start.KeepStartAlpha_ = true;
    EXPECT_FALSE(start.ShowStartAlpha());
    UI_TutorShowTips tips;
    EXPECT_FALSE(tips.ShowPrefabShowObjectAutoDestory());
    EXPECT_TRUE(tips.IsCanTouchGoNextTutor());
}

}  // namespace
