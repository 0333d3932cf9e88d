/*
 * Checks the registries that are filled from JSON assets, prototypes and variables, and the table
 * of action factories filled from code. Prototypes are registered at start but loaded on first
 * request, by name or by list position, and can be released by group. Variables start at their
 * defaults and tell their callbacks when set. A test must write the assets before it calls a
 * manager's start function, because that is when the entries are read and counted.
 */
#include "platform/engine/GameObject.h"
#include "tests/support/UiTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/GameProtoTypeActionManager.h"
#include "ui/GameVariablesManager.h"
#include "ui/VelkData.h"
#include "ui/actions/ActionBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::GameProtoObjectsManager;
using game::GameVariablesManager;

// An id is the position in this list: Bullet 0, PlaneA 1, Missing 2. "Missing" is registered, but
// no resource is ever written at its path.
constexpr const char* kProtoRegistry = R"({
  "$type": "GameProtoObjectDatas",
  "mDatas_": [
    {"mName_": "Bullet", "mPath_": "Proto/Bullet", "mGroup_": "Battle"},
    {"mName_": "PlaneA", "mPath_": "Proto/PlaneA", "mGroup_": "Plane"},
    {"mName_": "Missing", "mPath_": "Proto/Nowhere", "mGroup_": "Plane"}
  ],
  "mGroupNames_": ["Battle", "Plane"]
})";

// The stored value 7 differs from the default 0, so a test can tell which of them a variable
// starts with. "Lives" leaves out the optional fields.
constexpr const char* kVariables = R"({
  "$type": "GameVariablesAsset",
  "mDatas_": [
    {"mName_": "TuitionBoss", "mDefaultValue_": 0, "mValue_": 7, "mType_": "eGloble"},
    {"mName_": "Lives", "mDefaultValue_": 3}
  ]
})";

class EditorRegistriesTest : public testsupport::UiTest {
protected:
    // Called by the tests rather than from SetUp, so that one of them can start the managers with
    // no registries at all.
    void WriteRegistries() {
        res.Write("VELKData/GameProtoObjects.json", kProtoRegistry);
        res.Write("VELKData/GameVariablesData.json", kVariables);
        res.Write("Proto/Bullet.json", R"({"name": "Bullet", "components": []})");
        res.Write("Proto/PlaneA.json", R"({"name": "PlaneA", "components": []})");
    }
};

TEST_F(EditorRegistriesTest, LoadPathDropsResourcesPrefixAndAssetSuffix) {
    // The result has the form of the paths written above, without their .json ending.
    EXPECT_EQ(game::VelkDataLoadPath("Resources/VELKData", "UI_TutorData.asset"), "VELKData/UI_TutorData");
}

TEST_F(EditorRegistriesTest, PrototypesLoadOnFirstRequestAndReleaseByGroup) {
    WriteRegistries();
    GameProtoObjectsManager::InitWhenEngineStart();
    auto* m = GameProtoObjectsManager::GetInstance();
    EXPECT_EQ(log.Count("[GameProtoObjectsManager]InitWhenGameProtoObjectsRefresh 3"), 1);

    // Starting read the registry only; the object itself is loaded by the request on the next
    // line.
    EXPECT_FALSE(m->IsProtoObjectLoaded("Bullet"));
    GameObject* bullet = m->GetProtoObject<GameObject>("Bullet");
    ASSERT_NE(bullet, nullptr);
    // Name and id lead to the same loaded object, not to two copies.
    EXPECT_EQ(m->GetProtoObject<GameObject>(0), bullet);
    EXPECT_TRUE(m->IsProtoObjectLoaded(0));
    ASSERT_NE(m->GetProtoObject<GameObject>(1), nullptr);

    // Only PlaneA is loaded in this group, and Bullet belongs to another, so Bullet must survive.
    m->ReleaseProtoObjectByGroup("Plane", false);
    EXPECT_TRUE(m->IsProtoObjectLoaded("Bullet"));
    EXPECT_FALSE(m->IsProtoObjectLoaded("PlaneA"));
    EXPECT_FALSE(m->IsProtoObjectLoaded(1));
    EXPECT_NE(m->GetProtoObject<GameObject>("PlaneA"), nullptr);  // loaded again
    // Both prototypes are loaded at this point, PlaneA for the second time.
    m->ReleaseAll();
    EXPECT_FALSE(m->IsProtoObjectLoaded(0));
}

TEST_F(EditorRegistriesTest, BadIdsAndMissingResourcesAnswerNothing) {
    WriteRegistries();
    GameProtoObjectsManager::InitWhenEngineStart();
    auto* m = GameProtoObjectsManager::GetInstance();
    log.Clear();
    EXPECT_EQ(m->GetProtoObject<GameObject>(-1), nullptr);
    // With three entries the last valid id is 2, so 3 is the first one past the end.
    EXPECT_EQ(m->GetProtoObject<GameObject>(3), nullptr);
    EXPECT_EQ(m->GetProtoObject<GameObject>("Unknown"), nullptr);
    // An id or name that is not registered gets a quiet null; the error line is kept for
    // registered entries whose resource cannot be loaded.
    EXPECT_EQ(log.Count("GetProtoObject Failed"), 0);

    EXPECT_EQ(m->GetProtoObject<GameObject>("Missing"), nullptr);
    EXPECT_EQ(m->GetProtoObject<GameObject>(2), nullptr);
    // One line for the request by name and one for the request by id: a failed load is reported
    // again on each request.
    EXPECT_EQ(log.Count("GetProtoObject Failed : [Missing]"), 2);
}

TEST_F(EditorRegistriesTest, MissingRegistriesReportZero) {
    GameProtoObjectsManager::InitWhenEngineStart();
    GameVariablesManager::RuntimeInitWhenEngineStart();
    EXPECT_EQ(log.Count("[GameProtoObjectsManager]InitWhenGameProtoObjectsRefresh 0"), 1);
    EXPECT_EQ(log.Count("[GameVariablesManager]InitWhenEngineStart 0"), 1);
    // With an empty registry even id 0 is out of range.
    EXPECT_EQ(GameProtoObjectsManager::GetInstance()->GetProtoObject<GameObject>(0), nullptr);
    EXPECT_FALSE(GameVariablesManager::GetInstance()->SetVariableValue("TuitionBoss", 1));
}

TEST_F(EditorRegistriesTest, VariablesStartAtDefaultsAndNotifyTheirCallbacks) {
    WriteRegistries();
    GameVariablesManager::RuntimeInitWhenEngineStart();
    auto* m = GameVariablesManager::GetInstance();
    EXPECT_EQ(log.Count("[GameVariablesManager]InitWhenEngineStart 2"), 1);
    EXPECT_EQ(m->GetVariableValue("TuitionBoss"), 0);
    EXPECT_EQ(m->GetVariableValue("Lives"), 3);

    std::vector<std::pair<std::string, int>> seen;
    auto record = [&](const std::string& n, int v) { seen.emplace_back(n, v); };
    // The returned handle identifies this one registration and is used further down to remove it
    // alone.
    auto first = m->RegisterVariableChangedCallback("TuitionBoss", record);
    // The same callback added again is a second, separate registration, so one change is recorded
    // twice.
    m->RegisterVariableChangedCallback("TuitionBoss", record);
    // Accepted although no such variable exists; it never fires here.
    m->RegisterVariableChangedCallback("NotAVariable", record);

    EXPECT_TRUE(m->ChangeVariableValue("TuitionBoss", 3));
    EXPECT_EQ(m->GetVariableValue("TuitionBoss"), 3);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"TuitionBoss", 3}, {"TuitionBoss", 3}}));

    seen.clear();
    // Puts the default 0 back without telling the callbacks.
    m->Reset();
    EXPECT_EQ(m->GetVariableValue("TuitionBoss"), 0);
    EXPECT_TRUE(seen.empty());

    // Removes one of the two registrations, so the next change is recorded once.
    m->UnRegisterVariableChangedCallback("TuitionBoss", first);
    EXPECT_TRUE(m->SetVariableValue("TuitionBoss", 2));
    EXPECT_EQ(seen.size(), 1u);
    // Without a handle every callback of the variable goes, so seen stays at one entry.
    m->UnRegisterVariableChangedCallback("TuitionBoss");
    EXPECT_TRUE(m->SetVariableValue("TuitionBoss", 5));
    EXPECT_EQ(seen.size(), 1u);

    EXPECT_FALSE(m->ChangeVariableValue("Unknown", 1));
    // An unknown variable reads as 0, just like a real one holding 0; GetGameVariable tells them
    // apart by answering null.
    EXPECT_EQ(m->GetVariableValue("Unknown"), 0);
    EXPECT_EQ(m->GetGameVariable("Unknown"), nullptr);
    ASSERT_NE(m->GetGameVariable("TuitionBoss"), nullptr);
    EXPECT_EQ(m->GetGameVariable("TuitionBoss")->mType_, game::GameVariable::GameVariableType::eGloble);
}

TEST_F(EditorRegistriesTest, PrototypeActionFactoriesReplaceByName) {
    auto* m = game::GameProtoTypeActionManager::GetInstance();
    int made = 0;
    // The comma operator bumps the counter and then yields nullptr as the created action.
    m->RegistGameAction("Fade", [&] { return ++made, nullptr; });
    m->RegistGameAction("Fade", [&] { return made += 10, nullptr; });
    ASSERT_EQ(m->GetRegistGameActionCreateDic().count("Fade"), 1u);
    m->GetRegistGameActionCreateDic().at("Fade")();
    // Exactly 10 shows that the second factory replaced the first and that registering calls
    // neither: the first would have added 1.
    EXPECT_EQ(made, 10);
}

}  // namespace
