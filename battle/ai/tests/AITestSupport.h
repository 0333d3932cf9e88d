/*
 * Builds AI records in code and runs them on an enemy that writes down what it is told to do. The
 * one-letter helpers nest into AIElement values, which Load joins with the packaged parameter
 * kinds and hands to the shared data manager before registering the conditions and actions.
 * Machine then makes an object carrying a FakeAIEnemy and an AIMachine set to one of those AIs.
 * Load therefore comes before Machine, and the resource root has to be set before either.
 */
#pragma once

#include "battle/ai/AICondActoinCreator.h"
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "framework/data/AIDataStruct.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NeutralAIEnemy.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aitest {

inline game::AIConditionValue C(int id, std::vector<std::string> values = {}, int connect = 1) {
    game::AIConditionValue c;
    c.id = id;
    c.valueList = std::move(values);
    c.connectType = connect;
    return c;
}

inline game::AIActionValue A(int id, std::vector<std::string> values = {}) {
    game::AIActionValue a;
    a.id = id;
    a.valueList = std::move(values);
    return a;
}

// Filled by position: success and fail have the same type, so swapping those two members in
// AIBlock would still compile and exchange the branches. With fail left out, the block has an
// empty fail list.
inline game::AIBlock B(std::vector<game::AIConditionValue> conds, std::vector<game::AIActionValue> success,
                       std::vector<game::AIActionValue> fail = {}) {
    return game::AIBlock{std::move(conds), std::move(success), std::move(fail)};
}

inline game::AIState G(std::string name, std::vector<game::AIBlock> blocks) {
    return game::AIState{std::move(name), std::move(blocks)};
}

inline game::AIElement AI(std::string name, std::vector<game::AIState> groups) {
    return game::AIElement{std::move(name), std::move(groups)};
}

// An enemy that records what the AI asks of it.
class FakeAIEnemy : public engine::Behaviour, public testsupport::NeutralAIEnemy {
public:
    int hp = 100;
    int maxHp = 100;
    int infoType = 0;
    bool hasAnimator = false;
    bool playOver = false;
    // One entry per recorded call, in call order, so a test can compare the whole list. The
    // getters and the two sequence accessors add nothing.
    std::vector<std::string> calls;

    int AI_GetHp() const override { return hp; }
    int AI_GetMaxHp() const override { return maxHp; }
    int AI_GetInfoType() const override { return infoType; }
    bool AI_HasAnimatorController() const override { return hasAnimator; }
    bool AI_IsAnimationPlayOver() const override { return playOver; }
    void AI_PlayAnimation(int action) override { calls.push_back("play " + std::to_string(action)); }
    void AI_PlayAnimation(int emitter, int action) override {
        calls.push_back("play " + std::to_string(emitter) + "," + std::to_string(action));
    }
    bool AI_SetLinkLaserLength(float length, float) override {
        // to_string writes six decimals, so 1.4 gives "1.400000" and the first three characters
        // are "1.4". This cuts rather than rounds, and a length of 10 or more would lose its
        // decimal.
        calls.push_back("laser " + std::to_string(length).substr(0, 3));
        return true;
    }
    void AI_SetIgnoreAttackTime(float seconds, bool) override {
        calls.push_back("ignore " + std::to_string(seconds).substr(0, 4));
    }
    void AI_SetIgnoreAttackLogic(bool ignore, bool) override { calls.push_back(ignore ? "invincible" : "hittable"); }
    void AI_DoDeadLogic() override { calls.push_back("die"); }
    void AI_SetCollidersEnable(bool on) override { calls.push_back(on ? "colliders on" : "colliders off"); }
    // Points into this object, so the sequence lives only as long as the enemy does.
    engine::Sequence* AI_MoveSequence() override { return &mAI_Use_MoveSequence_; }
    engine::Sequence* AI_RotateSequence() override { return &mAI_Use_RotateSequence_; }

    engine::Sequence mAI_Use_MoveSequence_;
    engine::Sequence mAI_Use_RotateSequence_;
};

// The packaged record's parameter kinds with AIs of the test's own.
template <class Base>
class AIFixtureOn : public Base {
protected:
    // Done in the constructor, not in SetUp, so a derived fixture can already call Load in its own
    // constructor.
    AIFixtureOn() { engine::Resources::SetRoot(testsupport::PackagedResRoot().string()); }

    // An engine-owned record (gone with the next reset).
    static game::AIDataStruct* Record(std::vector<game::AIElement> ais) {
        const auto packaged = engine::Resources::Load<game::AIDataStruct>("AIData/AIBin");
        auto* record = engine::DataAsset::CreateInstance<game::AIDataStruct>();
        // If the packaged record does not load, the new one keeps the parameter lists it was
        // created with and nothing is reported here.
        if (packaged) {
            record->conditionList = packaged->conditionList;
            record->actionList = packaged->actionList;
        }
        record->allAIs = std::move(ais);
        return record;
    }

    static game::AIDataManager& Library() { return *game::AIDataManager::GetInstance(); }

    static void Load(std::vector<game::AIElement> ais) {
        Library().InitWithAssetData(Record(std::move(ais)));
        game::AICondActoinCreator::RegisterAllAICond();
        game::AICondActoinCreator::RegisterAllAIAction();
    }

    // A machine of AI `index` on an enemy of its own, enabled.
    game::AIMachine* Machine(int index, FakeAIEnemy** enemy = nullptr) {
        engine::GameObject* go = Base::Make("Enemy");
        FakeAIEnemy* e = go->AddComponent<FakeAIEnemy>();
        // The out parameter is optional; a test that never looks at the enemy passes nothing.
        if (enemy) *enemy = e;
        auto* m = go->AddComponent<game::AIMachine>();
        m->InitByAIIndex(index);
        return m;
    }
};

using AIFixture = AIFixtureOn<testsupport::EngineTest>;

}  // namespace aitest
