/*
 * Gives the physics tests a shared scene kit: a fixture that loads known layers, helpers that
 * place colliders, and a component that writes trigger callbacks down as text. Objects made by the
 * helpers report into one list in the fixture, and Step empties that list, runs one simulation
 * step and returns what was written. Tests can then compare a whole step with a list of strings.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace engine::physics_test {

// Layers of the tests: bullets meet enemies and the default layer, never each other or the player.
inline constexpr const char* kSettings = R"({
  "layers": {"0": "Default", "2": "Ignore Raycast", "8": "Ground", "9": "Player", "10": "Enemy", "11": "Bullet"},
  "physics2D": {"layerCollisions": {"Bullet": ["Enemy", "Default"]}}
})";
// These numbers must match the keys of the layers in kSettings, since the collision list there
// refers to layers by name.
inline constexpr int kGround = 8;
inline constexpr int kPlayer = 9;
inline constexpr int kEnemy = 10;
inline constexpr int kBullet = 11;

// Writes "<object> enter|stay|exit <other object>" for every trigger callback its object hears.
class Recorder : public Behaviour, public ITriggerHandler2D {
public:
    // Not owned. It must be set before the first callback arrives, which Place does as soon as it
    // adds the component.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Write("enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D* other) {
        log->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    // The settings are loaded after the base set-up, so each test starts from the same layer
    // matrix.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        ProjectSettings::LoadFromText(kSettings, "test settings");
    }

    // Made for designated initializers: a test names just what differs from a kinematic trigger on
    // layer 0 that records its callbacks.
    struct Setup {
        Vector2 at;
        int layer = 0;
        bool trigger = true;
        bool body = true;
        bool recorder = true;
    };

    // Makes the object without a collider, so a caller can add a shape of its own; the trigger
    // flag is left to Circle and Box.
    GameObject* Place(const std::string& name, const Setup& s) {
        GameObject* go = Make(name);
        go->SetLayer(s.layer);
        go->transform()->SetPosition(Vector3(s.at.x, s.at.y, 0));
        if (s.recorder) go->AddComponent<Recorder>()->log = &calls;
        if (s.body) go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        return go;
    }
    CircleCollider2D* Circle(const std::string& name, const Setup& s, float radius = 0.5f) {
        GameObject* go = Place(name, s);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(s.trigger);
        return c;
    }
    BoxCollider2D* Box(const std::string& name, const Setup& s, Vector2 size = {1, 1}) {
        GameObject* go = Place(name, s);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(s.trigger);
        return c;
    }
    // The result of the search is used directly, so an object of this name must exist.
    static void MoveTo(const std::string& name, Vector2 p) {
        GameObject::Find(name)->transform()->SetPosition(Vector3(p.x, p.y, 0));
    }
    // One physics step, answering the callbacks it made.
    std::vector<std::string> Step() {
        // Cleared first, so the answer holds this step's callbacks and none from before. It is
        // returned as a copy, which a later step leaves as it was.
        calls.clear();
        Physics2D::Simulate();
        return calls;
    }

    // The recorders keep a pointer to this vector, so it has to outlive the callbacks they
    // receive.
    std::vector<std::string> calls;
};

}  // namespace engine::physics_test
