/*
 * Builds object trees from JSON, clones them, and dumps them back to JSON. The behaviours and
 * records here list their fields in Reflect and are registered by type, so loading, copying and
 * dumping work from the same lists. Most tests load text with Template::FromText, clone the result
 * with Object::Instantiate, and check that references inside the tree lead to the copies while
 * outside ones are kept. Bad input is judged by the lines it logs, gathered by the fixture's log
 * or a local LogCapture.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PersistentCall.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace engine::template_test {

enum class Mood { eCalm = 0, eAngry = 3 };
// JSON holds these names and not the numbers, so renaming one also means changing the test data. A
// string that is not listed is logged as an unknown value.
ENGINE_REGISTER_ENUM_NAMES(Mood, {{"eCalm", Mood::eCalm}, {"eAngry", Mood::eAngry}});

// Record held by value. Its type follows from the field it sits in, so its JSON needs no "$type".
struct Drop {
    std::string item;
    int weight = 1;
    static void Reflect(TypeBuilder<Drop>& t) { t.Field("item", &Drop::item).Field("weight", &Drop::weight); }
};

class TplHull : public Behaviour {
public:
    int hp = 10;
    // Kept in another form than it is written: exercises a getter/setter field.
    float armor() const { return armorTenths_ / 10.0f; }
    // Stored in whole tenths: 1.5 becomes 15 and reads back as 1.5, while 1.26 would round to 13
    // and read back as 1.3.
    void SetArmor(float v) { armorTenths_ = static_cast<int>(std::lround(v * 10.0f)); }
    static void Reflect(TypeBuilder<TplHull>& t) {
        t.Field("hp", &TplHull::hp).Property("armor", &TplHull::armor, &TplHull::SetArmor);
    }

private:
    // Not reflected itself; loading and copying reach it through the armor property.
    int armorTenths_ = 0;
};

// Gathers many kinds of field in one type: references to components and objects, a list of
// references, a number, an enum, a vector, a colour, a list of records and a map.
class TplGun : public Behaviour {
public:
    Ref<TplHull> hull;
    Ref<GameObject> muzzle;
    // Set in code by the clone test to an object that is not part of the prefab, to show that such
    // a reference is kept as it is.
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> points;
    float rate = 1;
    Mood mood = Mood::eCalm;
    Vector3 offset;
    Color tint = Color::white();
    std::vector<Drop> drops;
    std::map<std::string, int> ammo;
    // Left out of Reflect, so a copy starts again at -1. That value means Awake has not run, -2
    // means it ran without a hull, and anything else is the hull's hp at that moment.
    int hullHpAtAwake = -1;

    void Awake() override { hullHpAtAwake = hull ? hull->hp : -2; }
    static void Reflect(TypeBuilder<TplGun>& t) {
        t.Field("hull", &TplGun::hull)
            .Field("muzzle", &TplGun::muzzle)
            .Field("outside", &TplGun::outside)
            .Field("points", &TplGun::points)
            .Field("rate", &TplGun::rate)
            .Field("mood", &TplGun::mood)
            .Field("offset", &TplGun::offset)
            .Field("tint", &TplGun::tint)
            .Field("drops", &TplGun::drops)
            .Field("ammo", &TplGun::ammo);
    }
};

class TplPanel : public Behaviour {
public:
    std::vector<std::string> heard;
    void OnBuy(const std::string& item) { heard.push_back(item); }
    // Makes OnBuy callable by name from listener data. The heard list is not reflected, so it is
    // neither loaded nor copied.
    static void Reflect(TypeBuilder<TplPanel>& t) { t.Handler("OnBuy", &TplPanel::OnBuy); }
};

// Holds its listeners as data: in JSON each is a target reference, a method name and, where
// wanted, an argument.
class TplButton : public Behaviour {
public:
    std::vector<PersistentCall> onClick;
    static void Reflect(TypeBuilder<TplButton>& t) { t.Field("onClick", &TplButton::onClick); }
};

// Base of the shot kinds. The virtual destructor makes the type polymorphic, which the tests need
// to tell the kinds apart with dynamic_cast.
struct TplShot {
    virtual ~TplShot() = default;
    int damage = 1;
    static void Reflect(TypeBuilder<TplShot>& t) { t.Field("damage", &TplShot::damage); }
};
struct TplLaser : TplShot {
    float width = 1;
    static void Reflect(TypeBuilder<TplLaser>& t) { t.Base<TplShot>().Field("width", &TplLaser::width); }
};
struct TplHoming : TplShot {
    Ref<GameObject> target;
    // Names the base after its own field, the reverse of TplLaser, so both orders of declaration
    // go through the builder.
    static void Reflect(TypeBuilder<TplHoming>& t) { t.Field("target", &TplHoming::target).Base<TplShot>(); }
};

class TplTurret : public Behaviour {
public:
    // Pointers let one list mix kinds; the "$type" of each entry chooses which one is made.
    // Cloning makes new records and does not share these.
    std::vector<std::shared_ptr<TplShot>> shots;
    static void Reflect(TypeBuilder<TplTurret>& t) { t.Field("shots", &TplTurret::shots); }
};

// Never registered: the copier cannot make one.
class TplUnlisted : public Behaviour {};

// An asset rather than a component: it can be instantiated by itself, with no object to sit on.
class TplLoot : public DataAsset {
public:
    std::vector<Drop> drops;
    static void Reflect(TypeBuilder<TplLoot>& t) { t.Field("drops", &TplLoot::drops); }
};

// Stands in for the UI toolkit's rectangle transform, which this module does not link.
class TplRect : public Transform {
public:
    // The name given here stands in for the class name, so a node with a "rect" key can be given
    // this type as its transform.
    static void Reflect(TypeBuilder<TplRect>& t) { t.Name("RectTransform").Base<Transform>(); }
};

}  // namespace engine::template_test

// These stand outside the test namespace, hence the full names. The two shot kinds are registered
// together with their base, which lets a "$type" inside a list of TplShot select one of them.
ENGINE_REGISTER_TYPE(engine::template_test::TplRect)
ENGINE_REGISTER_TYPE(engine::template_test::TplLoot)
ENGINE_REGISTER_RECORD(engine::template_test::TplShot, engine::template_test::TplLaser)
ENGINE_REGISTER_RECORD(engine::template_test::TplShot, engine::template_test::TplHoming)
ENGINE_REGISTER_TYPE(engine::template_test::TplTurret)
ENGINE_REGISTER_TYPE(engine::template_test::TplPanel)
ENGINE_REGISTER_TYPE(engine::template_test::TplButton)
ENGINE_REGISTER_TYPE(engine::template_test::TplHull)
ENGINE_REGISTER_TYPE(engine::template_test::TplGun)

namespace engine::template_test {
namespace {

// References are paths from the root of the tree, and an empty "$ref" is the root itself, so the
// gun's hull is the TplHull on Ship. With "$component" a reference means a component, without it
// the object. Gun/Muzzle is referred to ahead of the node that defines it, so references cannot be
// settled in reading order.
constexpr const char* kShip = R"({
  "name": "Ship",
  "components": [{"$type": "TplHull", "hp": 30, "armor": 1.5}],
  "children": [
    {"name": "Gun", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90]},
     "components": [{"$type": "TplGun", "hull": {"$ref": "", "$component": "TplHull"},
                     "muzzle": {"$ref": "Gun/Muzzle"}, "rate": 2.5, "mood": "eAngry",
                     "offset": [1, 2], "tint": "#FF000080",
                     "points": [{"$ref": "Gun/Muzzle", "$component": "Transform"}, null],
                     "drops": [{"item": "gold", "weight": 3}], "ammo": {"laser": 7}}],
     "children": [{"name": "Muzzle", "active": false, "transform": {"position": [0, 1, 0]}}]}
  ]
})";

class TemplateTest : public testsupport::EngineTest {};

TEST_F(TemplateTest, LoadsFieldsOfEveryKindAndInFileReferences) {
    GameObject* prefab = Template::FromText(kShip, "Prefabs/Ship.prefab.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    // A template sits in no scene and counts as inactive, although nothing in the text switches
    // Ship off.
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(prefab->scene(), nullptr);
    // Passing true includes inactive objects. It is needed here because the root, and so
    // everything below it, is inactive.
    auto* gun = prefab->GetComponentInChildren<TplGun>(true);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->hullHpAtAwake, -1) << "a template is never awoken";
    EXPECT_EQ(gun->hull.get(), prefab->GetComponent<TplHull>());
    EXPECT_EQ(gun->muzzle.get(), prefab->transform()->Find("Gun/Muzzle")->gameObject());
    ASSERT_EQ(gun->points.size(), 2u);
    EXPECT_EQ(gun->points[0].get(), gun->muzzle->transform());
    // The null entry keeps its place in the list as an empty reference, which is why the size is 2
    // and not 1.
    EXPECT_FALSE(gun->points[1]);
    EXPECT_FLOAT_EQ(gun->rate, 2.5f);
    EXPECT_EQ(gun->mood, Mood::eAngry);
    // Two numbers are enough for this vector; z stays 0.
    EXPECT_EQ(gun->offset, Vector3(1, 2, 0));
    // The last two hex digits of the tint are alpha: 80 is 128, so about 0.502.
    EXPECT_NEAR(gun->tint.a, 128.0f / 255.0f, 1e-6);
    ASSERT_EQ(gun->drops.size(), 1u);
    EXPECT_EQ(gun->drops[0].item, "gold");
    EXPECT_EQ(gun->drops[0].weight, 3);
    EXPECT_EQ(gun->ammo.at("laser"), 7);
    EXPECT_EQ(gun->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(gun->transform()->localEulerAngles().z, 90.0f, 1e-3);
    EXPECT_FALSE(gun->muzzle->activeSelf());
}

TEST_F(TemplateTest, InstantiateRemapsInsideReferencesKeepsOutsideOnesAndAwakesWithFieldsSet) {
    GameObject* prefab = Template::FromText(kShip, "Prefabs/Ship.prefab.json");
    GameObject* world = Make("World");
    // An object outside the prefab has no counterpart in the clone, so the copier has nothing to
    // map this reference to.
    prefab->GetComponentInChildren<TplGun>(true)->outside = world;

    GameObject* clone = Object::Instantiate(prefab);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Ship(Clone)");
    // The clone is live at once, though its source counted as inactive. Muzzle stays off because
    // its own active flag is copied.
    EXPECT_TRUE(clone->activeInHierarchy());
    auto* gun = clone->GetComponentInChildren<TplGun>(true);
    auto* hull = clone->GetComponent<TplHull>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(hull, nullptr);
    EXPECT_NE(hull, prefab->GetComponent<TplHull>());
    EXPECT_EQ(gun->hull.get(), hull);
    EXPECT_EQ(gun->muzzle.get(), clone->transform()->Find("Gun/Muzzle")->gameObject());
    EXPECT_EQ(gun->points[0].get(), gun->muzzle->transform());
    EXPECT_EQ(gun->outside.get(), world);
    EXPECT_EQ(gun->hullHpAtAwake, 30) << "fields and references are in place before Awake";
    // The value arrives through SetArmor, as 15 tenths, since the stored integer is not a
    // reflected field.
    EXPECT_FLOAT_EQ(hull->armor(), 1.5f);
    EXPECT_EQ(gun->drops[0].item, "gold");
    EXPECT_FALSE(gun->muzzle->activeSelf());
    EXPECT_EQ(gun->transform()->localPosition(), Vector3(1, 2, 0));

    // A live object is copied as it is now; cloning the child alone keeps the
    // hull, which lies outside the copy.
    hull->hp = 5;
    gun->rate = 9;
    // Instantiating a component copies the whole object it sits on, children included, and answers
    // that component's copy. Gun is the root this time, so its muzzle is now found at "Muzzle"
    // instead of "Gun/Muzzle".
    TplGun* second = Object::Instantiate(gun, Vector3(7, 0, 0), Quaternion::identity());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "Gun(Clone)");
    EXPECT_EQ(second->hull.get(), hull);
    EXPECT_EQ(second->muzzle.get(), second->transform()->Find("Muzzle")->gameObject());
    EXPECT_FLOAT_EQ(second->rate, 9.0f);
    EXPECT_EQ(second->transform()->position(), Vector3(7, 0, 0));
    // 5 and not 30: Awake ran on the new gun after the first clone's hull had been changed.
    EXPECT_EQ(second->hullHpAtAwake, 5);
}

TEST_F(TemplateTest, InstantiateComponentAnswersItsOwnCopyWhenAnEarlierComponentIsNotCopied) {
    GameObject* ship = Make("Ship");
    ship->AddComponent<TplUnlisted>();
    ship->AddComponent<TplHull>()->hp = 1;
    auto* second = ship->AddComponent<TplHull>();
    second->hp = 2;
    auto* unlisted = ship->AddComponent<TplUnlisted>();

    // The ship carries an unlisted component, the hulls with hp 1 and 2, and another unlisted one,
    // of which only the hulls are copied. Second is the third of these on the ship but the second
    // in the copy, so taking the same position would miss it. An hp of 2 proves that the right
    // hull came back.
    TplHull* copy = Object::Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->hp, 2);
    EXPECT_EQ(copy->gameObject()->GetComponents<TplHull>().size(), 2u);

    // No copy to answer: null with a line, never the original.
    EXPECT_EQ(Object::Instantiate(unlisted), nullptr);
    EXPECT_EQ(log.Count("could not be copied"), 1u);
}

TEST_F(TemplateTest, InstantiateDataAssetGivesAnIndependentCopy) {
    auto* loot = DataAsset::CreateInstance<TplLoot>();
    loot->SetName("Loot");
    loot->drops = {{"gold", 3}};

    TplLoot* copy = Object::Instantiate(loot);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, loot);
    EXPECT_EQ(copy->name(), "Loot(Clone)");
    ASSERT_EQ(copy->drops.size(), 1u);
    // One change goes inside an element and the next alters the length, so storage shared with the
    // original would show in either check below.
    copy->drops[0].weight = 9;
    copy->drops.push_back({"gem", 1});
    EXPECT_EQ(loot->drops.size(), 1u);
    EXPECT_EQ(loot->drops[0].weight, 3);
    // Instantiate takes a Ref as well as a plain pointer. It copies the original again, which
    // still has its one drop.
    EXPECT_EQ(Object::Instantiate(Ref<TplLoot>(loot))->drops.size(), 1u);
}

TEST_F(TemplateTest, RectNodesAreMadeWithARectTransformAtEveryDepth) {
    GameObject* panel = Template::FromText(
        R"({"name": "Panel", "rect": {"position": [1, 2, 0]}, "children": [{"name": "Item", "rect": {}}, {"name": "Plain"}]})");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<TplRect*>(panel->transform()), nullptr);
    // Just one component: the rect transform takes the place of the plain one and is not added
    // beside it.
    EXPECT_EQ(panel->GetComponents<Component>().size(), 1u);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 0));
    // An empty "rect" object is enough to ask for a rect transform.
    EXPECT_NE(dynamic_cast<TplRect*>(panel->transform()->Find("Item")), nullptr);
    // Compared by exact type, because a cast to Transform would also succeed on a TplRect.
    EXPECT_EQ(typeid(*panel->transform()->Find("Plain")), typeid(Transform));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(TemplateTest, InstantiateUnderItsOwnOriginalCopiesTheTreeOnce) {
    GameObject* a = Make("A");
    Make("B", a->transform());
    // The new parent is the very object being copied. A copier that attached the clone first and
    // then walked the live children would meet its own output. The clone must hold only its B,
    // while A ends up with B and the clone.
    GameObject* clone = Object::Instantiate(a, a->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->childCount(), 1);
    EXPECT_EQ(a->transform()->childCount(), 2);
    // The cast gives the null a type, which a bare nullptr lacks. The answer is null, with one log
    // line.
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count("null or destroyed"), 1u);
}

TEST_F(TemplateTest, BadInputLoadsWhatItCanAndLogsOneLineNamingFileAndField) {
    struct Case {
        const char* json;
        const char* line;  // the one warning expected, after "Prefabs/Bad.json: "
    };
    // Each row holds a single mistake. The expected line narrows down from the node's path to the
    // component and then the field, with list positions, as in drops[0].item. Paths are made of
    // node names, so the child B is A/B, and the entry 7, which has no name, appears as
    // A/GameObject.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"$type": "NoSuchThing"}, {"$type": "TplHull", "hp": 4}]})",
         R"(node "A", component NoSuchThing: unknown component type "NoSuchThing", skipped)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hpp": 3, "hp": 4}]})",
         R"(node "A", component TplHull: TplHull has no field "hpp", skipped)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": "lots"}, {"$type": "TplGun", "rate": 4}]})",
         R"(node "A", component TplHull.hp: expected an integer, got string "lots")"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4},
            {"$type": "TplGun", "hull": {"$ref": "Nope", "$component": "TplHull"}}]})",
         R"(node "A", component TplGun.hull: dangling reference: no object at "Nope")"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4},
            {"$type": "TplGun", "hull": {"$ref": "", "$component": "TplGun"}}]})",
         R"(node "A", component TplGun.hull: "TplGun" on "" is not of the field's type)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4},
            {"$type": "TplGun", "muzzle": {"$asset": "Prefabs/DoesNotExist"}}]})",
         R"(node "A", component TplGun.muzzle: asset "Prefabs/DoesNotExist" not found)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}, {"$type": "TplGun", "drops": [{"item": 5}]}]})",
         R"(node "A", component TplGun.drops[0].item: expected a string, got number 5)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}, {"$type": "TplGun", "drops": [{"itm": "x"}]}]})",
         R"(node "A", component TplGun.drops[0]: Drop has no field "itm", skipped)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}, {"$type": "TplGun", "mood": "eSleepy"}]})",
         R"(node "A", component TplGun.mood: unknown value string "eSleepy")"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}], "children": [{"name": "B", "layer": 40}]})",
         R"(node "A/B": layer 40 is outside 0..31, kept 0)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}], "children": [7]})",
         R"(node "A/GameObject": a node must be an object, got number 7)"},
        {R"({"name": "A", "components": [{"$type": "TplHull", "hp": 4}], "transform": {"position": [1, "x", 0]}})",
         R"(node "A", .transform.position: expected 3 numbers, got array [1,"x",0])"},
        {R"({"name": "A", "colour": "red", "components": [{"$type": "TplHull", "hp": 4}]})",
         R"(node "A": unknown key "colour", skipped)"},
    };
    for (const Case& c : cases) {
        // Adds the row's JSON to a failure message, since the assertions below are shared by the
        // whole table.
        SCOPED_TRACE(c.json);
        // Made inside the loop, so each row counts its lines from zero.
        LogCapture capture;
        GameObject* go = Template::FromText(c.json, "Prefabs/Bad.json");
        ASSERT_NE(go, nullptr);
        // Even an unknown component or a dangling reference is one warning and no error: a mistake
        // costs the part it names, and an object still comes back.
        EXPECT_EQ(capture.WarningCount(), 1u) << capture.Text();
        EXPECT_EQ(capture.ErrorCount(), 0u) << capture.Text();
        EXPECT_EQ(capture.Count(std::string("Prefabs/Bad.json: ") + c.line), 1u) << capture.Text();
        // What was fine still loaded.
        auto* hull = go->GetComponent<TplHull>();
        // The row whose hp is "lots" lacks this text and so skips the check, as it has no valid hp
        // to load. The match is on raw text, so the spacing inside the rows matters.
        if (hull && std::string(c.json).find("\"hp\": 4") != std::string::npos) {
            EXPECT_EQ(hull->hp, 4);
        }
    }
}

TEST_F(TemplateTest, BoundListenersCallTheirTargetsHandlerInTheClone) {
    GameObject* prefab = Template::FromText(R"({"name": "Shop", "components": [{"$type": "TplPanel"}],
        "children": [{"name": "Buy", "components": [{"$type": "TplButton", "onClick": [
            {"target": {"$ref": "", "$component": "TplPanel"}, "method": "OnBuy", "argument": "gold"},
            {"target": {"$ref": "", "$component": "TplPanel"}, "method": "OnSell"}]}]}]})");
    // TplPanel has no OnSell handler, yet loading is silent: the name is looked up only when the
    // listener is called.
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    GameObject* shop = Object::Instantiate(prefab);
    auto* button = shop->GetComponentInChildren<TplButton>();
    ASSERT_NE(button, nullptr);
    // Cloning pointed the targets at the new panel, so "gold" is heard there and the prefab's list
    // stays empty. The OnSell listener reaches no handler and logs one line that names the clone.
    PersistentCall::InvokeAll(button->onClick);
    EXPECT_EQ(shop->GetComponent<TplPanel>()->heard, std::vector<std::string>{"gold"});
    EXPECT_TRUE(prefab->GetComponent<TplPanel>()->heard.empty());
    EXPECT_EQ(log.Count("Listener \"OnSell\": Shop(Clone) has no such handler"), 1u) << log.Text();
}

TEST_F(TemplateTest, PolymorphicRecordsKeepTheirTypeThroughLoadCloneAndDump) {
    GameObject* prefab = Template::FromText(R"({"name": "Turret", "components": [{"$type": "TplTurret", "shots": [
        {"$type": "TplLaser", "damage": 3, "width": 2},
        {"$type": "TplHoming", "target": {"$ref": "Eye"}},
        {"$type": "TplPlasma"}]}],
        "children": [{"name": "Eye"}]})",
                                            "Prefabs/Turret.json");
    // The unknown TplPlasma entry is the only cause for a warning, and the line gives its position
    // in the list, shots[2].
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
    EXPECT_EQ(
        log.Count("Prefabs/Turret.json: node \"Turret\", component TplTurret.shots[2]: unknown type \"TplPlasma\""), 1u)
        << log.Text();
    GameObject* clone = Object::Instantiate(prefab);
    const auto& shots = clone->GetComponent<TplTurret>()->shots;
    ASSERT_EQ(shots.size(), 2u) << "the unknown kind is dropped";
    auto* laser = dynamic_cast<TplLaser*>(shots[0].get());
    auto* homing = dynamic_cast<TplHoming*>(shots[1].get());
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(homing, nullptr);
    EXPECT_EQ(laser->damage, 3);
    EXPECT_FLOAT_EQ(laser->width, 2.0f);
    // The pointers must differ, otherwise a change to the clone's shot would also change the
    // prefab's.
    EXPECT_NE(shots[0], prefab->GetComponent<TplTurret>()->shots[0]) << "a deep copy";
    // References are remapped inside pointed-to records too, so the target is the clone's Eye and
    // not the prefab's.
    EXPECT_EQ(homing->target.get(), clone->transform()->Find("Eye")->gameObject());

    // A dumped record carries its "$type" next to the fields of base and derived type, which is
    // what loading needs to rebuild the same kind. The whole object is compared, so an additional
    // key would fail as well.
    const nlohmann::json dumped = DumpObject(clone)["components"][0]["shots"][0];
    EXPECT_EQ(dumped, (nlohmann::json{{"$type", "TplLaser"}, {"damage", 3}, {"width", 2.0}}));
}

TEST_F(TemplateTest, DumpUsesTheTemplateFormatAndReloadsToTheSameDump) {
    GameObject* prefab = Template::FromText(kShip, "Prefabs/Ship.prefab.json");
    nlohmann::json dump = DumpObject(prefab);
    EXPECT_EQ(dump["name"], "Ship");
    const auto& gun = dump["children"][0]["components"][0];
    EXPECT_EQ(gun["$type"], "TplGun");
    // References are written as paths again: the root as an empty one, and the muzzle without
    // "$component" because its field refers to an object.
    EXPECT_EQ(gun["hull"], (nlohmann::json{{"$ref", ""}, {"$component", "TplHull"}}));
    EXPECT_EQ(gun["muzzle"], (nlohmann::json{{"$ref", "Gun/Muzzle"}}));
    EXPECT_EQ(gun["mood"], "eAngry");

    // Takes JSON that is already parsed, where FromText takes text, so the dump can be passed
    // straight back in.
    GameObject* again = Template::LoadPrefab(dump, "dump.json");
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    // One dump is compared with another and not with kShip, which uses short forms such as a
    // two-number offset and leaves out the field "outside".
    EXPECT_EQ(DumpObject(again), dump);
}

}  // namespace
}  // namespace engine::template_test
