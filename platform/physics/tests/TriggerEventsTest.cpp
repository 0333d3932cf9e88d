/*
 * Checks which trigger callbacks 2D physics sends, and in what order, through a table of small
 * scripted scenes. A case builds its objects, then runs beats: an action, a marker in the shared
 * log, one physics step and a comparison of the whole log. The log is cleared before the action,
 * so callbacks the action fires itself land ahead of the marker. Entries read as hearer, phase,
 * other collider's object. Beats build on each other: a contact begun in one is a stay or exit
 * later. A separate test runs frames to place the callbacks within the fixed step.
 */
#include "platform/engine/Time.h"
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::physics_test {
namespace {

// The case table is built before any scene exists, so actions look objects up by name when they
// run instead of capturing pointers.
GameObject* Get(const std::string& name) {
    return GameObject::Find(name);
}

// A frame of a case: what the test does, then one physics step. The log holds what the action itself caused,
// a "|" for the start of the step, then what the step delivered.
struct Beat {
    std::function<void()> act;
    std::vector<std::string> expected;
};

struct TriggerCase {
    const char* name;
    // Takes the base fixture because TriggerEvents is declared later, with this struct as its
    // parameter type. The builders cast back down, so only a TriggerEvents may be passed.
    std::function<void(PhysicsTest&)> build;
    std::vector<Beat> beats;
};

class TriggerEvents : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {
public:
    // The fixture's helpers, for the case tables.
    using PhysicsTest::Box;
    using PhysicsTest::Circle;
    using PhysicsTest::Place;
};

// For beats that only step: an empty std::function would throw when called.
void Nothing() {}

const std::vector<TriggerCase> kCases = {
    {"EnterStayExitAcrossSteps",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {3, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|"}},
         {[] {
              // A is now 0.4 from B's centre instead of 3. The enter comes after the marker, so
              // the step finds the contact, not the move.
              Get("A")->transform()->SetPosition({2.6f, 0, 0});
          },
          {"|", "A enter B", "B enter A"}},
         {Nothing, {"|", "A stay B", "B stay A"}},
         {[] {
              Get("A")->transform()->SetPosition({0, 0, 0});
          },
          {"|", "A exit B", "B exit A"}},
         {Nothing, {"|"}},
     }},
    {"ExitsThenEntersThenStaysByColliderThenOther",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Circle("B", {.at = {0.8f, 0}, .trigger = false, .body = false});
         f.Circle("C", {.at = {-0.8f, 0}, .trigger = false, .body = false});
         f.Circle("D", {.at = {5, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "A enter B", "A enter C", "B enter A", "C enter A"}},
         {[] {
              // B leaves, D arrives and C remains within one step, so all three phases occur.
              // Within a phase the entries follow the hearer's creation order, then the other's,
              // as in the first beat: A B, A C, B A, C A.
              Get("B")->transform()->SetPosition({5, 5, 0});
              Get("D")->transform()->SetPosition({0, 0.8f, 0});
          },
          {"|", "A exit B", "B exit A", "A enter D", "D enter A", "A stay C", "C stay A"}},
     }},
    {"DisablingAColliderEndsItsContactsAtTheNextStep",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {0.5f, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "A enter B", "B enter A"}},
         {[] { Get("B")->GetComponent<BoxCollider2D>()->SetEnabled(false); }, {"|", "A exit B", "B exit A"}},
         {Nothing, {"|"}},
         {[] { Get("B")->GetComponent<BoxCollider2D>()->SetEnabled(true); }, {"|", "A enter B", "B enter A"}},
     }},
    {"DisabledAndEnabledAgainBeforeTheStepIsANewContact",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {0.5f, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "A enter B", "B enter A"}},
         {[] {
              // Nothing has moved when the step runs, so comparing overlaps alone would give a
              // stay. The toggle has to be remembered as an exit followed by a new enter.
              auto* box = Get("B")->GetComponent<BoxCollider2D>();
              box->SetEnabled(false);
              box->SetEnabled(true);
          },
          {"|", "A exit B", "B exit A", "A enter B", "B enter A"}},
     }},
    {"DeactivatingAnObjectEndsItsContactsAndItStillHearsTheExit",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {0.5f, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "A enter B", "B enter A"}},
         {[] { Get("B")->SetActive(false); }, {"|", "A exit B", "B exit A"}},
         {Nothing, {"|"}},
     }},
    {"DestroyingAColliderEndsItsContactsAtOnceForTheSurvivor",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {0.5f, 0}, .trigger = false, .body = false});
         // Destroying the whole of B leaves only A to hear the exit, while destroying just C's
         // collider leaves C's recorder to hear it too. Both exits land before the marker, unlike
         // those of a disabled collider.
         f.Box("C", {.at = {-0.5f, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "A enter B", "A enter C", "B enter A", "C enter A"}},
         {[] { Object::DestroyImmediate(Get("B")); }, {"A exit B", "|", "A stay C", "C stay A"}},
         {[] { Object::DestroyImmediate(Get("C")->GetComponent<BoxCollider2D>()); }, {"A exit C", "C exit A", "|"}},
     }},
    {"APairTheLayerMatrixForbidsNeverMeets",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         // The shots overlap each other, yet bullets never pair up here. Changing Pilot's layer
         // alone opens and ends its pairs with both shots at the next step, without any movement.
         f.Circle("Shot1", {.at = {0, 0}, .layer = kBullet});
         f.Circle("Shot2", {.at = {0.3f, 0}, .layer = kBullet});
         f.Box("Pilot", {.at = {-0.3f, 0}, .layer = kPlayer, .trigger = false});
     },
     {
         {Nothing, {"|"}},
         {[] { Get("Pilot")->SetLayer(kEnemy); },
          {"|", "Shot1 enter Pilot", "Shot2 enter Pilot", "Pilot enter Shot1", "Pilot enter Shot2"}},
         {[] { Get("Pilot")->SetLayer(kPlayer); },
          {"|", "Shot1 exit Pilot", "Shot2 exit Pilot", "Pilot exit Shot1", "Pilot exit Shot2"}},
     }},
    {"TriggersMeetOnlyWhenOneSideHasABody",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         // Both are overlapping triggers from the start; a body on B alone is enough, and a
         // disabled body counts as none.
         f.Circle("A", {.at = {0, 0}, .body = false});
         f.Circle("B", {.at = {0.5f, 0}, .body = false});
     },
     {
         {Nothing, {"|"}},
         {[] { Get("B")->AddComponent<Rigidbody2D>(); }, {"|", "A enter B", "B enter A"}},
         {[] { Get("B")->GetComponent<Rigidbody2D>()->SetEnabled(false); }, {"|", "A exit B", "B exit A"}},
     }},
    // A body remembers its object's colliders between toggles; one added since must still follow it.
    {"ABodyTogglesTheCollidersAddedSinceItLastLooked",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}, .body = false});
         // The toggle lets the body look at its first circle, out of A's reach. The circle added
         // afterwards has radius 4 and covers the distance of 3, and disabling the body must end
         // that contact as well.
         f.Circle("B", {.at = {3, 0}});
     },
     {
         {Nothing, {"|"}},
         {[] {
              Get("B")->GetComponent<Rigidbody2D>()->SetEnabled(false);
              Get("B")->GetComponent<Rigidbody2D>()->SetEnabled(true);
          },
          {"|"}},
         {[] { Get("B")->AddComponent<CircleCollider2D>()->SetRadius(4); }, {"|", "A enter B", "B enter A"}},
         {[] { Get("B")->GetComponent<Rigidbody2D>()->SetEnabled(false); }, {"|", "A exit B", "B exit A"}},
     }},
    // A collider keeps the body it found on its own object while no component comes or goes: a body destroyed
    // since must not be found again when the collider is next enabled.
    {"AColliderReenabledAfterItsBodyWasDestroyedHasNone",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}, .body = false});
         // B has the only body, so destroying it ends the contact. A new body must then be noticed
         // without toggling the collider again.
         f.Circle("B", {.at = {0.5f, 0}});
     },
     {
         {Nothing, {"|", "A enter B", "B enter A"}},
         {[] { Object::DestroyImmediate(Get("B")->GetComponent<Rigidbody2D>()); }, {"|", "A exit B", "B exit A"}},
         {[] {
              Get("B")->GetComponent<CircleCollider2D>()->SetEnabled(false);
              Get("B")->GetComponent<CircleCollider2D>()->SetEnabled(true);
          },
          {"|"}},
         {[] { Get("B")->AddComponent<Rigidbody2D>(); }, {"|", "A enter B", "B enter A"}},
     }},
    {"SolidsWithBodiesDoNotReportWithoutATrigger",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}, .trigger = false});
         f.Circle("B", {.at = {0.5f, 0}, .trigger = false});
     },
     {
         {Nothing, {"|"}},
         {[] { Get("B")->GetComponent<CircleCollider2D>()->SetIsTrigger(true); }, {"|", "A enter B", "B enter A"}},
     }},
    {"CallbacksReachDisabledBehaviours",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         f.Circle("A", {.at = {0, 0}});
         f.Box("B", {.at = {0.5f, 0}, .trigger = false, .body = false});
         // Only the recorder is disabled, not the object or its collider, and B's entry is still
         // expected.
         Get("B")->GetComponent<Recorder>()->SetEnabled(false);
     },
     {
         {Nothing, {"|", "A enter B", "B enter A"}},
     }},
    {"ABodyOnAParentHearsItsChildrensContactsAndTheyNeverMeetEachOther",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         GameObject* ship = f.Place("Ship", {.at = {0, 0}});
         // Wing and Nose share Ship's body, so they make no pair. Rock at -0.9 touches Wing at 0
         // but not Nose at 0.2, which is 1.1 away. Wing's object hears the contact first, then the
         // body's object, while Rock hears it once, naming Wing.
         f.Circle("Wing", {.at = {0, 0}, .body = false})->transform()->SetParent(ship->transform());
         f.Circle("Nose", {.at = {0.2f, 0}, .body = false})->transform()->SetParent(ship->transform());
         f.Box("Rock", {.at = {-0.9f, 0}, .trigger = false, .body = false});
     },
     {
         {Nothing, {"|", "Wing enter Rock", "Ship enter Rock", "Rock enter Wing"}},
     }},
    {"AChildReachesItsParentsHandlersOnceTheParentsBodyComes",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         GameObject* ship = f.Place("Ship", {.at = {0, 0}});
         f.Circle("Wing", {.at = {0, 0}, .body = false, .recorder = false})->transform()->SetParent(ship->transform());
         f.Circle("Rock", {.at = {0.5f, 0}});
         // Rock's own body keeps the contact alive while Ship's is off. Enabling Ship's body
         // therefore gives a stay, not an enter: the pair already touched and only the hearers
         // changed.
         ship->GetComponent<Rigidbody2D>()->SetEnabled(false);
     },
     {
         {Nothing, {"|", "Rock enter Wing"}},
         {[] { Get("Ship")->GetComponent<Rigidbody2D>()->SetEnabled(true); },
          {"|", "Ship stay Rock", "Rock stay Wing"}},
         {[] { Get("Ship")->GetComponent<Rigidbody2D>()->SetEnabled(false); }, {"|", "Rock stay Wing"}},
     }},
    {"RotatedAndScaledShapes",
     [](PhysicsTest& t) {
         auto& f = static_cast<TriggerEvents&>(t);
         // Read as width and height, {2, 0.2} lies flat from y -0.1 to 0.1, below Dot, whose
         // lowest point is 0.7. Turned upright, it reaches y 1 and meets Dot.
         f.Box("Bar", {.at = {0, 0}, .trigger = false, .body = false}, {2, 0.2f});
         f.Circle("Dot", {.at = {0, 0.8f}}, 0.1f);
         f.Circle("Far", {.at = {3.3f, 0}}, 0.5f);
         auto* quad =
             f.Place("Quad", {.at = {-3, 0}, .trigger = true, .body = false})->AddComponent<PolygonCollider2D>();
         quad->SetIsTrigger(true);
         quad->SetPoints({{0, 0}, {1, 0}, {1, 0.2f}, {0, 0.2f}});
     },
     {
         {Nothing, {"|"}},
         {[] {
              Get("Bar")->transform()->SetEulerAngles({0, 0, 90});
          },
          {"|", "Bar enter Dot", "Dot enter Bar"}},
         {[] {
              // Scale works along the bar's own axes, so 2 on y thickens the upright bar sideways
              // and Dot stays in touch.
              Get("Bar")->transform()->SetLocalScale({1, 2, 1});
          },
          {"|", "Bar stay Dot", "Dot stay Bar"}},
         // 3 times as wide, the bar reaches the far circle; the quad, turned to point up and stretched, the dot.
         {[] {
              Get("Bar")->transform()->SetEulerAngles({0, 0, 0});
              // Half the width is now 3, past Far's left edge at 2.8.
              Get("Bar")->transform()->SetLocalScale({3, 1, 1});
              Get("Quad")->transform()->SetEulerAngles({0, 0, -90});
              // Scaling maps the points to x -3 to 0 and y 0 to 2, the turn to x 0 to 2 and y 0 to
              // 3, and the move to x -0.5 to 1.5 and y 0.5 to 3.5, around Dot at (0, 0.8). The
              // negative factor also reverses the winding of the points.
              Get("Quad")->transform()->SetLocalScale({-3, 10, 1});
              Get("Quad")->transform()->SetPosition({-0.5f, 0.5f, 0});
          },
          {"|", "Bar exit Dot", "Dot exit Bar", "Bar enter Far", "Dot enter Quad", "Far enter Bar", "Quad enter Dot"}},
     }},
};

TEST_P(TriggerEvents, CallbacksComeInTheirExactOrder) {
    GetParam().build(*this);
    int beat = 0;
    for (const Beat& b : GetParam().beats) {
        calls.clear();
        b.act();
        calls.push_back("|");
        Physics2D::Simulate();
        // A mismatch does not stop the case, so later beats still run; the beat number counts from
        // 0.
        EXPECT_EQ(calls, b.expected) << GetParam().name << ", beat " << beat;
        ++beat;
    }
}

// gtest needs these names to be unique and made of letters, digits and underscores, which binds
// the names in the table.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerEvents, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TriggerCase>& param) { return param.param.name; });

// Heard in the fixed step, after FixedUpdate, and read back as the step's event list.
class FixedStepProbe : public Behaviour, public ITriggerHandler2D {
public:
    // Borrowed and dereferenced unchecked, so it must be set before the first fixed step.
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("fixed update"); }
    void OnTriggerEnter2D(Collider2D*) override {
        log->push_back(Time::inFixedTimeStep() ? "enter in the fixed step" : "enter elsewhere");
    }
};

TEST_F(PhysicsTest, CallbacksComeInTheFixedStepAfterFixedUpdate) {
    CircleCollider2D* a = Circle("A", {.at = {0, 0}, .recorder = false});
    Box("B", {.at = {5, 0}, .trigger = false, .body = false, .recorder = false});
    a->gameObject()->AddComponent<FixedStepProbe>()->log = &calls;
    Time::SetFixedDeltaTime(1.0 / 60.0);
    // A first frame with B out of reach; its log is cleared below, so only the frame with the
    // contact is compared.
    RunFrames(1);
    MoveTo("B", {0.5f, 0});
    calls.clear();
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed update", "enter in the fixed step"}));
    // One contact gives two events, one for each side, with A's first. The assert ends the test
    // before the indexing below could run out of range.
    ASSERT_EQ(Physics2D::triggerEvents().size(), 2u);
    EXPECT_EQ(Physics2D::triggerEvents()[0].phase, TriggerPhase2D::Enter);
    EXPECT_EQ(Physics2D::triggerEvents()[0].collider.get(), a);
    EXPECT_EQ(Physics2D::contactCount(), 1);
}

}  // namespace
}  // namespace engine::physics_test
