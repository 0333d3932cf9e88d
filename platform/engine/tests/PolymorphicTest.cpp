/*
 * Exercises records held through a base pointer whose real kind is named by "$type" in JSON. Text
 * is read into a tree of steps, and the tree is then cloned directly, copied as part of a
 * component by Instantiate, or dumped back to JSON. All these paths rest on the Reflect functions
 * and on the registrations made at file scope, so a field or kind missing there is lost or
 * refused. The two ways of copying differ in one point: only the direct clone resets the clock
 * flags.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::polymorphic_test {

// A small tree of step kinds: a leaf with a clock flag a clone must not inherit, and a group holding
// any kinds, the way editor-made action lists and emitter lists do.
struct Step {
    // Steps are deleted through Step pointers and told apart with dynamic_cast, so the destructor
    // must be virtual. Declaring it suppresses the implicit moves, which is why the copy and move
    // operations are spelled out.
    virtual ~Step() = default;
    Step() = default;
    Step(const Step&) = default;
    Step& operator=(const Step&) = default;
    Step(Step&&) = default;
    Step& operator=(Step&&) = default;

    float delay = 0;
    bool realTime = false;  // a clock flag
    static void Reflect(TypeBuilder<Step>& t) {
        // KeepDefault makes Clone leave this field at its initial false, whatever the source
        // holds.
        t.Field("delay", &Step::delay).Field("realTime", &Step::realTime, OnClone::KeepDefault);
    }
};

struct Move : Step {
    Vector3 to;
    std::string label;  // declared in the reflection only: no copy code anywhere names it
    Ref<GameObject> target;
    static void Reflect(TypeBuilder<Move>& t) {
        // Base<Step>() brings in delay and realTime; without it a Move would lose both when read,
        // cloned or dumped.
        t.Base<Step>().Field("to", &Move::to).Field("label", &Move::label).Field("target", &Move::target);
    }
};

struct Group : Step {
    int loops = 1;
    // Owning pointers make Group impossible to copy with its copy constructor, so a deep copy has
    // to go through the reflected fields and clone each child by its real kind.
    std::vector<std::unique_ptr<Step>> steps;
    static void Reflect(TypeBuilder<Group>& t) {
        t.Base<Step>().Field("loops", &Group::loops).Field("steps", &Group::steps);
    }
};

// Never registered.
struct Stray : Step {
    static void Reflect(TypeBuilder<Stray>& t) { t.Base<Step>(); }
};

class Player : public Behaviour {
public:
    std::unique_ptr<Step> root;
    static void Reflect(TypeBuilder<Player>& t) { t.Field("root", &Player::root); }
};

}  // namespace engine::polymorphic_test

// Written outside the namespace with full names, yet the kind is known by its last part alone,
// "Move", which is what "$type" carries.
ENGINE_REGISTER_RECORD(engine::polymorphic_test::Step, engine::polymorphic_test::Move)
ENGINE_REGISTER_RECORD(engine::polymorphic_test::Step, engine::polymorphic_test::Group)
ENGINE_REGISTER_TYPE(engine::polymorphic_test::Player)

namespace engine::polymorphic_test {
namespace {

using Kinds = Polymorphic<Step>;

class PolymorphicTest : public testsupport::EngineTest {
protected:
    std::unique_ptr<Step> Read(const std::string& text) {
        // The name given here is put in front of the messages logged while reading, as in
        // "steps.json: .steps[1]: ...".
        ReadContext ctx("steps.json");
        std::unique_ptr<Step> out;
        ReadValue(nlohmann::json::parse(text), out, ctx);
        return out;
    }
};

// realTime is true on the outer group and on its first step, so both the root and a nested record
// show whether a copy keeps the flag.
constexpr const char* kTree = R"({"$type": "Group", "loops": 3, "realTime": true, "steps": [
    {"$type": "Move", "delay": 0.5, "to": [1, 2, 3], "label": "left", "realTime": true},
    {"$type": "Teleport"},
    null,
    {"$type": "Group", "steps": [{"$type": "Move", "label": "inner"}]}]})";

TEST_F(PolymorphicTest, CloneCopiesEveryReflectedFieldButTheClockFlags) {
    GameObject* target = Make("Target");
    std::unique_ptr<Step> tree = Read(kTree);
    ASSERT_NE(tree, nullptr);
    auto& group = static_cast<Group&>(*tree);
    ASSERT_EQ(group.steps.size(), 2u) << "the unknown kind and the null are dropped";
    // The index is the position in the JSON array, not in the resulting list, where the entries
    // after it move up.
    EXPECT_EQ(log.Count("steps.json: .steps[1]: unknown type \"Teleport\""), 1u) << log.Text();
    // The JSON names no target, so the reference is set by hand to see what cloning does with it.
    static_cast<Move&>(*group.steps[0]).target = target;

    std::unique_ptr<Step> copy = Kinds::Clone(*tree);
    auto* g = dynamic_cast<Group*>(copy.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->loops, 3);
    EXPECT_FALSE(g->realTime);
    ASSERT_EQ(g->steps.size(), 2u);
    auto* move = dynamic_cast<Move*>(g->steps[0].get());
    ASSERT_NE(move, nullptr);
    EXPECT_NE(move, group.steps[0].get()) << "a deep copy";
    EXPECT_EQ(move->label, "left");
    EXPECT_EQ(move->to, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(move->delay, 0.5f);
    EXPECT_FALSE(move->realTime);
    EXPECT_EQ(move->target.get(), target) << "object references are shared";
    auto* inner = dynamic_cast<Group*>(g->steps[1].get());
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->steps.size(), 1u);
    EXPECT_EQ(static_cast<Move&>(*inner->steps[0]).label, "inner");

    EXPECT_EQ(Kinds::NameOf(*move), "Move");
    EXPECT_EQ(Kinds::NameOf(Stray{}), "");
    EXPECT_EQ(Kinds::Clone(Stray{}), nullptr);
    // A count of one also shows that NameOf, asked about the same kind just before, answers with
    // an empty string and logs nothing of this.
    EXPECT_EQ(log.Count("Record kind 'Stray' is not registered; it cannot be cloned"), 1u);
    EXPECT_NE(dynamic_cast<Group*>(Kinds::Create("Group").get()), nullptr);
    EXPECT_EQ(Kinds::Create("Teleport"), nullptr);
    // The registration at file scope already took this name, so a second one is refused with false
    // and a log line.
    EXPECT_FALSE(Kinds::Register<Move>("Move"));
    EXPECT_EQ(log.Count("Record kind 'Move' is registered twice"), 1u);
}

TEST_F(PolymorphicTest, InstantiateAndDumpKeepEveryFieldOfTheTree) {
    GameObject* prefab = Make("Prefab");
    prefab->AddComponent<Player>()->root = Read(kTree);
    GameObject* clone = Object::Instantiate(prefab);
    const Step* root = clone->GetComponent<Player>()->root.get();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root, prefab->GetComponent<Player>()->root.get());
    // Unlike Kinds::Clone, Instantiate keeps the clock flag, at the root and in the nested step
    // below.
    EXPECT_TRUE(root->realTime);
    const auto& steps = static_cast<const Group&>(*root).steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0]->realTime);

    nlohmann::json dumped = Template::Dump(clone)["components"][0]["root"];
    EXPECT_EQ(dumped["$type"], "Group");
    // The whole object is compared, so a missing or extra key fails too. An unset reference is
    // written as null, not left out. The numbers are exact in float, so widening them to double
    // does not upset the comparison.
    EXPECT_EQ(dumped["steps"][0], (nlohmann::json{{"$type", "Move"},
                                                  {"delay", 0.5},
                                                  {"realTime", true},
                                                  {"to", {1.0, 2.0, 3.0}},
                                                  {"label", "left"},
                                                  {"target", nullptr}}));
}

}  // namespace
}  // namespace engine::polymorphic_test
