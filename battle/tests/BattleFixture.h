/*
 * Gives the battle tests a controller with one target and one attacker whose numbers a test sets
 * directly. Reductions, boss membership and the damage ramp are plain fields returned by the
 * overridden getters, so the battle code under test computes with exactly those values. Results
 * are read back through the target's HP, its death log, the recorded coins and the floating texts
 * on a canvas registered with the controller. SetUp must run before the pointers are used, and a
 * derived SetUp calls it first.
 */
#pragma once

#include "battle/BattleObject.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/widgets/SceneTextControl.h"

#include <memory>
#include <string>
#include <vector>

namespace battletest {

// A target whose reductions a test sets.
class Target : public game::BattleObject {
public:
    // With everything at zero the target takes hits without reductions; a test raises only the
    // kind it examines.
    int flat = 0, bulletFlat = 0, objectFlat = 0;
    float percent = 0, bulletPercent = 0, objectPercent = 0, bossPercent = 0;
    // The order of death steps. DoWhenDeadLogic adds its entry here and a test can add its own
    // from an OnDead subscriber, so one list shows which came first.
    std::vector<std::string> order;

    int GetReduceHurtValue() override { return flat; }
    float GetReduceHurtPercentValue() override { return percent; }
    int GetBulletAttackerReduceHurtValue() override { return bulletFlat; }
    float GetBulletAttackerReduceHurtPercentValue() override { return bulletPercent; }
    int GetObjectAttackerReduceHurtValue() override { return objectFlat; }
    float GetObjectAttackerReduceHurtPercentValue() override { return objectPercent; }
    float GetBossReduceHurtPercentValue() override { return bossPercent; }
    void DoWhenDeadLogic() override {
        // Notes whether ice was still on the target at this very moment, which can't be seen once
        // the death has been worked through.
        order.push_back(HasBufEffectorByType(static_cast<int>(game::BufType::eIce)) ? "dead with ice" : "dead");
    }
};

// An attacker that can belong to a boss and carry a damage ramp.
class Attacker : public game::AttackerAndAttackable {
public:
    bool boss = false;
    float ramp = 0;
    bool IsBossFamily() override { return boss; }
    float GetCumulativeIncreasePercent(AttackerAndAttackable*, AttackerAndAttackable*) override { return ramp; }
};

// Records the extra coins the hits drop.
struct DropHooks : testsupport::NeutralBattleHooks {
    std::vector<engine::Vector3> coins;
    void DoDropExtraCoin(const engine::Vector3& position, int count) override {
        // One entry per coin, not per call: a drop of 3 adds the same position three times, so
        // coins.size() is the number of coins.
        for (int i = 0; i < count; ++i) coins.push_back(position);
    }
};

// A controller with recording links, a target of 1000 HP and an attacker of attack 100.
class BattleTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        auto hooks = std::make_unique<DropHooks>();
        // The raw pointer is taken before the move hands ownership to the controller; afterwards
        // `hooks` is empty. `drops` is valid only as long as the controller keeps these hooks.
        drops = hooks.get();
        gm->SetBattleHooks(std::move(hooks));
        target = Make("Target")->AddComponent<Target>();
        target->SetMaxHp(1000);
        target->SetHp(1000);
        attacker = Make("Attacker")->AddComponent<Attacker>();
        attacker->SetAttackValue(100);
        canvas = engine::GameObject::Create("BattleShowCanvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        // Registered under the name by which the battle code looks it up. Unregistering it, as
        // ZoneTest does, stops the floating texts.
        gm->RegisterGameObject("BattleShowCanvas", canvas);
        // The floating texts come from the packaged text templates.
        game::GameProtoObjectsManager::GetInstance()->InitWhenGameProtoObjectsRefresh();
    }
    game::GameRunningData& model() { return *gm->mRunningData_; }
    void HoldSkill(game::StageSkillType type) {
        auto skill = std::make_shared<game::StageSkill>();
        skill->mSkillType_ = type;
        // Keyed by type, so holding the same skill twice replaces the entry and doesn't stack it.
        model().mAllGettedStageSkillDic_[type] = skill;
    }
    void StageOfActivity(game::GameManager::ActivityType type) {
        auto stage = std::make_shared<game::StageData>();
        stage->mActivityType_ = type;
        // Replaces the whole current stage; anything a test set on an earlier stage is gone.
        model().mCurrentStageData_ = stage;
    }
    // The floating texts on the battle canvas, as "kind:text" (the packaged text templates are named after their
    // kind: "BattleText<kind>_...").
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        engine::Transform* root = canvas->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            const engine::GameObject* text = root->GetChild(i)->gameObject();
            const std::string& name = text->name();
            const auto at = name.find("BattleText");
            // Inactive texts are not on show, and children with other names are not battle texts;
            // both are left out.
            if (!text->activeSelf() || at == std::string::npos) continue;
            const auto* control = text->GetComponent<game::SceneTextControl>();
            // "BattleText" has 10 letters, so the character after it is the kind:
            // "BattleText1_..." showing 8 becomes "1:8". A text without a control or label still
            // gives an entry, "1:".
            out.push_back(name.substr(at + 10, 1) + ":" +
                          (control && control->GetText() ? control->GetText()->text() : std::string()));
        }
        return out;
    }

    engine::GameObject* canvas = nullptr;
    DropHooks* drops = nullptr;
    Target* target = nullptr;
    // Subscriptions the test keeps for its length.
    std::vector<engine::Subscription> kept;
    Attacker* attacker = nullptr;
};

}  // namespace battletest
