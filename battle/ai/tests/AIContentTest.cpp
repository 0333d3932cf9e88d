/*
 * Loads the shipped AI data through the manager and checks what ends up in the shared library. The
 * first test reads the record form and then the stream form into the same library, so it copies
 * the first result out before the second load replaces it and compares the two copies. The second
 * test builds one machine per shipped AI, lets them all run together and steers the boss through
 * its groups. The last one goes through the start-up hook and asks for units by id.
 */
#include "battle/ai/tests/AITestSupport.h"
#include "bullets/clip/VelkBinaryReader.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "platform/engine/TextAsset.h"

#include <string>
#include <vector>

namespace {

using namespace aitest;

class AIContent : public AIFixture {};

// Holds copies, not references: both forms load into the one library, so a reference taken after
// the first load would show the second load's data and the comparison would prove nothing.
struct Snapshot {
    std::vector<game::AIType> types;
    std::map<std::int32_t, game::AICondType> conds;
    std::map<std::int32_t, game::AIActionType> actions;
    std::vector<std::int32_t> ints;
    std::vector<std::string> strings;
    std::vector<std::vector<std::int32_t>> arrays;
};

Snapshot Take(const game::AIDataManager& l) {
    return {l.GetVectorTypes(),      l.GetMapCondTypes(),      l.GetMapActionTypes(),
            l.GetMapBaseDataInt32(), l.GetMapBaseDataString(), l.GetMapBaseDataArray()};
}

// Order counts as well as content. The data vectors hold keys into the value pools, so equal keys
// mean equal values only because ExpectEqual compares the pools too.
bool SameElements(const std::vector<game::AIAction>& a, const std::vector<game::AIAction>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].typeID_ != b[i].typeID_ || a[i].vectorData != b[i].vectorData) return false;
    return true;
}

// Compares pools first, then types, then the tree of AIs, states, blocks and conditions. Each size
// is asserted before its elements are visited, because the loops index b with positions from a.
// For the maps, equal sizes plus every id of a being found in b means that the id sets are the
// same; an id missing from b makes at() throw, which fails the test.
void ExpectEqual(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.ints, b.ints);
    EXPECT_EQ(a.strings, b.strings);
    EXPECT_EQ(a.arrays, b.arrays);
    ASSERT_EQ(a.conds.size(), b.conds.size());
    for (const auto& [id, t] : a.conds) EXPECT_EQ(t.typeList_, b.conds.at(id).typeList_) << id;
    ASSERT_EQ(a.actions.size(), b.actions.size());
    for (const auto& [id, t] : a.actions) EXPECT_EQ(t.typeList_, b.actions.at(id).typeList_) << id;
    ASSERT_EQ(a.types.size(), b.types.size());
    for (std::size_t i = 0; i < a.types.size(); ++i) {
        const auto& x = a.types[i];
        const auto& y = b.types[i];
        EXPECT_EQ(x.name_, y.name_);
        ASSERT_EQ(x.vectorStates_.size(), y.vectorStates_.size()) << x.name_;
        for (std::size_t s = 0; s < x.vectorStates_.size(); ++s) {
            const auto& sx = x.vectorStates_[s];
            const auto& sy = y.vectorStates_[s];
            EXPECT_EQ(sx.name_, sy.name_);
            ASSERT_EQ(sx.vectorBlocks_.size(), sy.vectorBlocks_.size());
            for (std::size_t k = 0; k < sx.vectorBlocks_.size(); ++k) {
                const auto& bx = sx.vectorBlocks_[k];
                const auto& by = sy.vectorBlocks_[k];
                ASSERT_EQ(bx.vectorConds_.size(), by.vectorConds_.size());
                for (std::size_t c = 0; c < bx.vectorConds_.size(); ++c) {
                    EXPECT_EQ(bx.vectorConds_[c].typeID_, by.vectorConds_[c].typeID_);
                    EXPECT_EQ(bx.vectorConds_[c].connectionType_, by.vectorConds_[c].connectionType_);
                    EXPECT_EQ(bx.vectorConds_[c].vectorData, by.vectorConds_[c].vectorData);
                }
                EXPECT_TRUE(SameElements(bx.vectorConfirmActions_, by.vectorConfirmActions_)) << x.name_;
                EXPECT_TRUE(SameElements(bx.vectorNoConfirmActions_, by.vectorNoConfirmActions_)) << x.name_;
            }
        }
    }
}

TEST_F(AIContent, BothPackagedFormsLoadEqualWithoutAWarning) {
    const auto record = engine::Resources::Load<game::AIDataStruct>("AIData/AIBin");
    ASSERT_TRUE(record);
    game::AIDataManager::InitFromPackagedAsset(record.get());
    const Snapshot fromRecord = Take(Library());
    const auto stream = engine::Resources::Load<engine::TextAsset>("AIData/AIBin_Raw");
    ASSERT_TRUE(stream);
    game::AIDataManager::InitFromPackagedAsset(stream.get());
    ExpectEqual(fromRecord, Take(Library()));
    EXPECT_EQ(log.Count("", engine::LogLevel::Warning), 0u) << log.Text();
    for (const char* name : {"Idle", "Straight", "Entrant", "Sweeper", "Boss"})
        EXPECT_GE(Library().FindAI(name), 0) << name;
}

TEST_F(AIContent, EveryShippedAIRunsOnItsOwnEnemyWithoutAWarning) {
    game::AIDataManager::InitFromPackagedAsset(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
    const auto& types = Library().GetVectorTypes();
    std::vector<game::AIMachine*> machines;
    std::vector<FakeAIEnemy*> enemies;
    for (std::size_t i = 0; i < types.size(); ++i) {
        FakeAIEnemy* e = nullptr;
        // The machines and enemies are pushed in the order of the types, so the index that FindAI
        // gives for an AI also picks its machine and its fake enemy further down.
        machines.push_back(Machine(static_cast<int>(i), &e));
        enemies.push_back(e);
        // Every id the content uses has a creator: the machine built no placeholder.
        for (const auto& state : types[i].vectorStates_)
            for (const auto& block : state.vectorBlocks_) {
                for (const auto& c : block.vectorConds_)
                    EXPECT_TRUE(Library().GetAICondUnitByRegister(c.typeID_, c)) << types[i].name_ << " " << c.typeID_;
                for (const auto* list : {&block.vectorConfirmActions_, &block.vectorNoConfirmActions_})
                    for (const auto& a : *list)
                        EXPECT_TRUE(Library().GetAIActionUnitByRegister(a.typeID_, a)) << types[i].name_;
            }
    }
    const int boss = Library().FindAI("Boss");
    ASSERT_GE(boss, 0);
    RunSeconds(5);
    // The boss holds Phase1 as long as its hp is left alone. Setting hp to 40 is the only outside
    // change before Phase2 is expected a second later, so the switch comes from the content's own
    // conditions.
    EXPECT_EQ(machines[boss]->GetCurrentGroupName(), "Phase1");
    enemies[boss]->hp = 40;
    RunSeconds(1);
    EXPECT_EQ(machines[boss]->GetCurrentGroupName(), "Phase2");
    machines[boss]->ChangeGroup("_dead_");
    RunSeconds(2);
    // Exactly one call is wanted: the group goes on running for the rest of the two seconds, and a
    // death action repeated on each run would be counted many times.
    EXPECT_EQ(std::count(enemies[boss]->calls.begin(), enemies[boss]->calls.end(), "die"), 1);
    EXPECT_EQ(log.Count("", engine::LogLevel::Warning), 0u) << log.Text();
}

}  // namespace

namespace {

TEST_F(AIContent, TheStartUpHookLoadsTheLibraryAndRegistersTheCreators) {
    game::BattlePresentationHooks hooks;
    hooks.InitAIData(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
    EXPECT_GE(Library().FindAI("Boss"), 0);
    // The lookup gives a unit when a creator is registered for the id and null otherwise. Action
    // 21 has one after the hook; action 4 and condition 7 stay without.
    EXPECT_TRUE(Library().GetAIActionUnitByRegister(21, game::AIAction(21)));
    EXPECT_FALSE(Library().GetAIActionUnitByRegister(4, game::AIAction(4)));
    EXPECT_FALSE(Library().GetAICondUnitByRegister(7, game::AICond(1, 7)));
}

}  // namespace
