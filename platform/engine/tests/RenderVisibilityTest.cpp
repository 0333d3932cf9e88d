// The render step looks at the renderers whose transform, bounds or layer changed (all of them when the views
// change); looking at every renderer each step must give the same callbacks, in the same frames and order.
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/RenderStep.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformSource.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {
namespace {

// Note is a free function and cannot reach the fixture, so the running test's list is passed
// through this pointer. It must be set whenever Note is installed.
std::vector<std::string>* g_calls = nullptr;

// The frame number is part of the text, so a callback that comes one step late makes the two runs
// differ even when the order is the same.
void Note(const Renderer& r, bool visible) {
    g_calls->push_back(std::to_string(Time::frameCount()) + " " + r.gameObject()->name() +
                       (visible ? " visible" : " invisible"));
}

// A small generator of our own: the same script in both runs of one build.
struct Dice {
    // Holds the whole state of a linear congruential generator. The arithmetic is unsigned and
    // wraps at 64 bits, so overflow is well defined.
    std::uint64_t state;
    // Answers 0 to n - 1, and n must be above zero. The shift keeps the upper 31 bits, because the
    // low bits of such a generator repeat after short periods.
    int operator()(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
    // Maps a draw of 0 to 2000 onto -span to +span: with a span of 6, a draw of 0 gives -6, 1000
    // gives 0 and 1500 gives 3.
    float Coord(float span) { return (static_cast<float>((*this)(2001)) / 1000.0f - 1.0f) * span; }
};

class RenderVisibilityTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        // Set before the observer goes in, so that Note has a list from its first call.
        g_calls = &calls;
        RenderStep::SetObserver(&Note);
    }
    // The base teardown runs while the observer and its list are still in place, and the pointer
    // is cleared last. The observer and the look-at-every switch are static and would otherwise
    // carry over into later tests.
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        RenderStep::SetObserver(nullptr);
        RenderStep::SetLookAtEvery(false);
        g_calls = nullptr;
    }

    // Plays one seeded script of scene changes; the callbacks, each with its frame.
    std::vector<std::string> Play(bool lookAtEvery, std::uint64_t seed) {
        // The reset comes first: it removes the last run's transforms before the sources they are
        // bound to are cleared, and the list is emptied after it, so entries from the reset do not
        // count.
        Runtime::Reset();
        RenderStep::SetLookAtEvery(lookAtEvery);
        calls.clear();
        sources.clear();
        // Both runs of a seed start from the same state. They stay in step only while the draws
        // depend on the script and the scene alone, so nothing here may branch on lookAtEvery.
        Dice dice{seed};
        Ref<Sprite> sprite = Sprite::Create(Object::New<Texture2D>(100, 100), Rect(0, 0, 100, 100));
        Ref<Sprite> wide = Sprite::Create(Object::New<Texture2D>(400, 100), Rect(0, 0, 400, 100));
        std::vector<Ref<Camera>> cameras;
        for (int i = 0; i < 2; ++i) {
            GameObject* go = Make("Camera" + std::to_string(i));
            go->transform()->SetPosition(Vector3(0, 0, -10));
            cameras.emplace_back(go->AddComponent<Camera>());
        }
        cameras[0]->cullingMask = ~(1 << 9);  // layer changes show
        cameras[1]->SetEnabled(false);
        std::vector<Ref<GameObject>> groups;
        for (int i = 0; i < 3; ++i) groups.emplace_back(Make("Group" + std::to_string(i)));
        std::vector<Ref<Renderer>> renderers;
        int made = 0;
        const auto makeOne = [&] {
            // Kind 0 is a mesh, 1 a trail, and 2 to 4 are sprites. A sprite of kind 2 without a
            // parent also has its transform driven by a source.
            const int kind = dice(5);
            GameObject* parent = dice(2) == 0 ? groups[dice(3)].get() : nullptr;
            GameObject* go = Make("R" + std::to_string(made++), parent ? parent->transform() : nullptr);
            // C++ leaves open which of the two arguments draws first. The order does not matter as
            // long as both runs share it, which holds within one build.
            go->transform()->SetLocalPosition(Vector3(dice.Coord(6), dice.Coord(9), 0));
            Renderer* r = nullptr;
            if (kind == 0) {
                go->AddComponent<MeshFilter>()->SetSharedMesh(Object::New<Mesh>());
                auto* mesh = go->GetComponent<MeshFilter>()->sharedMesh().get();
                mesh->SetVertices({Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0)});
                mesh->SetTriangles({0, 1, 2}, 0);
                r = go->AddComponent<MeshRenderer>();
            } else if (kind == 1) {
                auto* trail = go->AddComponent<TrailRenderer>();
                trail->SetTime(0.2f);
                r = trail;
            } else {
                auto* s = go->AddComponent<SpriteRenderer>();
                s->SetSprite(sprite);
                r = s;
                if (kind == 2 && !parent) {
                    // The transform keeps the address of its source. A deque does not move its
                    // elements when it grows at the end; a vector could, and would leave earlier
                    // transforms pointing at freed memory.
                    sources.emplace_back();
                    go->transform()->BindSource(&sources.back());
                }
            }
            // Slots are not removed. When a renderer dies its Ref turns empty, so a drawn index
            // means the same slot in both runs.
            renderers.emplace_back(r);
        };
        for (int i = 0; i < 40; ++i) makeOne();

        for (int frame = 0; frame < 400; ++frame) {
            const int ops = dice(6);
            for (int op = 0; op < ops; ++op) {
                Renderer* r = renderers[dice(static_cast<int>(renderers.size()))].get();
                GameObject* go = r ? r->gameObject() : nullptr;
                // Cases 0 to 11 act and 12 to 23 do nothing, so about half the draws leave the
                // scene alone and some frames change little or nothing.
                switch (dice(24)) {
                    case 0:
                    case 1:
                        if (go) go->transform()->SetLocalPosition(Vector3(dice.Coord(6), dice.Coord(9), 0));
                        break;
                    case 2:
                        // Moves the children in the world without a call on their own transforms,
                        // so the change has to reach them through the parent.
                        groups[dice(3)]->transform()->SetPosition(Vector3(dice.Coord(3), dice.Coord(4), 0));
                        break;
                    case 3:
                        if (go) go->SetLayer(dice(3) == 0 ? 9 : 0);
                        break;
                    case 4:
                        if (r) r->SetEnabled(!r->enabled());
                        break;
                    case 5:
                        if (go) go->SetActive(!go->activeSelf());
                        break;
                    case 6:
                        if (go) Object::Destroy(go);
                        // Runs even if the drawn slot was empty, so the list grows by one each
                        // time this case comes up.
                        makeOne();
                        break;
                    case 7:
                        if (go) go->transform()->SetParent(dice(2) ? groups[dice(3)]->transform() : nullptr);
                        break;
                    case 8:
                        // Changes what is drawn, and with it the bounds, while the transform stays
                        // put. The mesh branch does the same through the shared mesh, without
                        // touching the renderer.
                        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) s->SetSprite(dice(3) == 0 ? nullptr : wide);
                        if (auto* f = go ? go->GetComponent<MeshFilter>() : nullptr)
                            f->sharedMesh()->SetBounds(Bounds(Vector3(dice.Coord(8), 0, 0), Vector3::one()));
                        break;
                    case 9: {
                        // The views change in the same frame as a renderer is destroyed, disabled or moved to
                        // another layer.
                        Camera* cam = cameras[dice(2)].get();
                        // Only 0 to 3 change the view, a third of the draws. The rest leave the
                        // cameras as they are while the renderer changes below may still happen.
                        const int what = dice(12);
                        if (what == 0) cam->transform()->SetPosition(Vector3(dice.Coord(4), dice.Coord(6), -10));
                        if (what == 1) cam->cullingMask = dice(2) ? -1 : ~(1 << 9);
                        if (what == 2) cam->SetEnabled(!cam->enabled());
                        if (what == 3) cam->orthographic = !cam->orthographic;
                        if (go && dice(2)) Object::Destroy(go);
                        if (r && dice(2)) r->SetEnabled(false);
                        if (go && dice(2)) go->SetLayer(go->layer() == 9 ? 0 : 9);
                        break;
                    }
                    case 10:
                        if (go && go->transform()->source()) go->transform()->UnbindSource();
                        break;
                    case 11:
                        // Destroys the renderer alone and at once, so its object lives on without
                        // it and the slot is empty for the rest of the run.
                        if (go && dice(2)) Object::DestroyImmediate(r);
                        break;
                    default:
                        break;
                }
            }
            // The movers step their sources, touching no transform.
            for (TransformSource& s : sources)
                if (s.bound() && dice(3) != 0) s.Move(Vector3(dice.Coord(0.5f), dice.Coord(0.8f), 0));
            RunFrames(1);
        }
        // Ends the run with every remaining renderer's object destroyed, and the extra frame lets
        // the step deal with that before the list is returned.
        for (const Ref<Renderer>& r : renderers)
            if (r) Object::DestroyImmediate(r->gameObject());
        RunFrames(1);
        return calls;
    }

    std::vector<std::string> calls;
    std::deque<TransformSource> sources;  // outlives the transforms bound to it: they go at the reset
};

TEST_F(RenderVisibilityTest, ChangesAloneGiveTheCallbacksOfLookingAtEveryRenderer) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // The run that looks at every renderer is the reference. Play returns a copy, so the
        // second run can clear the shared list without losing it.
        const std::vector<std::string> every = Play(true, seed);
        const std::vector<std::string> changed = Play(false, seed);
        // Two empty lists would also be equal, so each script must bring out more than 50
        // callbacks before the comparison counts for anything.
        EXPECT_GT(every.size(), 50u) << "seed " << seed;
        EXPECT_EQ(changed, every) << "seed " << seed;
    }
}

}  // namespace
}  // namespace engine
