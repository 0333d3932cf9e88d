#include "platform/engine/RenderStep.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// What a camera sees, in its own space: x right, y up, z forward.
struct View {
    int id = 0;
    Vector3 position;
    Quaternion toView;  // world to view rotation
    bool orthographic = true;
    float halfX = 0;  // orthographic half extents, or tangents of the half angles in perspective
    float halfY = 0;
    float nearClip = 0;
    float farClip = 0;
    int cullingMask = -1;

    bool operator==(const View& o) const {
        return id == o.id && position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               toView.x == o.toView.x && toView.y == o.toView.y && toView.z == o.toView.z && toView.w == o.toView.w &&
               orthographic == o.orthographic && halfX == o.halfX && halfY == o.halfY && nearClip == o.nearClip &&
               farClip == o.farClip && cullingMask == o.cullingMask;
    }
};

View ViewOf(const Camera& c) {
    View v;
    v.id = c.GetInstanceID();
    const Transform* t = c.transform();
    v.position = t->position();
    v.toView = Quaternion::Inverse(t->rotation());
    v.orthographic = c.orthographic;
    v.halfY = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    v.halfX = v.halfY * c.aspect();
    v.nearClip = c.nearClipPlane;
    v.farClip = c.farClipPlane;
    v.cullingMask = c.cullingMask;
    return v;
}

// Whether any part of the world box lies in the view. The box is taken to view space as a box around its
// turned centre (conservative for turned cameras).
bool Sees(const View& v, const Bounds& b) {
    const Vector3 c = v.toView * (b.center - v.position);
    const Vector3 ax = v.toView * Vector3(b.extents.x, 0, 0);
    const Vector3 ay = v.toView * Vector3(0, b.extents.y, 0);
    const Vector3 az = v.toView * Vector3(0, 0, b.extents.z);
    const Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                    std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                    std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    if (c.z + e.z < v.nearClip || c.z - e.z > v.farClip) return false;
    if (v.orthographic) return std::fabs(c.x) - e.x <= v.halfX && std::fabs(c.y) - e.y <= v.halfY;
    // Outside a side plane when the whole box is beyond it: x - tan * z > 0 everywhere, and so on.
    const float farZ = c.z + e.z;
    return std::fabs(c.x) - e.x <= v.halfX * farZ && std::fabs(c.y) - e.y <= v.halfY * farZ;
}

struct Change {
    Ref<Renderer> renderer;
    int id;
    bool visible;
};

// A listed renderer's world bounds, layer and visibility as last looked at, beside it in the list: new views
// alone need no new bounds, and a renderer nothing told of a change is tested against them from here alone.
struct SeenBounds {
    Bounds bounds;
    int layer = 0;
    bool draws = false;
    bool visible = false;
};

bool SeenBy(const std::vector<View>& views, const SeenBounds& seen) {
    if (!seen.draws) return false;
    for (const View& v : views)
        if ((v.cullingMask & (1 << seen.layer)) != 0 && Sees(v, seen.bounds)) return true;
    return false;
}

struct StepState {
    std::vector<Renderer*> list;
    std::vector<SeenBounds> seen;   // by list index
    std::vector<Renderer*> dirty;   // listed renderers to look at in the next step
    std::vector<Renderer*> follow;  // listed renderers looked at every step
    std::uint64_t lookedEpoch = 0;  // the view epoch every listed renderer was last looked at in
    // Changes were dropped unlooked (no views): the kept bounds may be old, so new views look at everything.
    bool seenStale = false;
    bool lookAtEvery = false;
    RenderStep::Observer observer = nullptr;
    int steppers = 0;  // listed renderers with a step of their own
    std::vector<Ref<Renderer>> stepping;
    bool steppingBusy = false;
    // The view epoch at which every listed renderer was found invisible for want of views; while no view
    // comes, nothing listed can be visible.
    std::uint64_t allHiddenEpoch = 0;
    std::vector<Ref<Renderer>> leaving;  // disabled while visible
    std::vector<View> views;
    std::vector<View> scratchViews;
    std::vector<Change> changes;
    std::uint64_t viewEpoch = 1;
};

StepState& S() {
    static StepState s;
    return s;
}

void Install() {
    static const bool installed = [] {
        Runtime::AddSystem(FramePhase::Render, "renderers", &RenderStep::Run, 100);
        Runtime::AddResetHook([] {
            // Every renderer has left the list through OnDisable by now.
            StepState& s = S();
            s.list.clear();
            s.seen.clear();
            s.dirty.clear();
            s.follow.clear();
            s.steppers = 0;
            s.allHiddenEpoch = 0;
            s.leaving.clear();
            s.views.clear();
            s.seenStale = false;
            ++s.viewEpoch;
        });
        return true;
    }();
    (void)installed;
}

void Deliver(const Change& c, RenderStep::Observer observer) {
    Renderer* r = c.renderer.get();
    if (!r || r->IsBeingDestroyed()) return;
    if (observer) observer(*r, c.visible);
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : r->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        if (!b || b->IsFaulted()) continue;
        if (c.visible)
            GameCall::Run(b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
        else
            GameCall::Run(b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
    }
}

// Swap-removal from one of the step's lists of renderers, each renderer holding its index there.
void Unlist(std::vector<Renderer*>& list, Renderer* r, int Renderer::*index) {
    const auto at = static_cast<std::size_t>(r->*index);
    list[at] = list.back();
    list[at]->*index = static_cast<int>(at);
    list.pop_back();
    r->*index = -1;
}

}  // namespace

// Whether a renderer's visibility may have changed since it was last looked at, and if so what it is now.
void RenderStep::Look(Renderer* r) {
    StepState& s = S();
    // The watched transform is the object's own: reading it from the renderer and the layer from the object
    // are two independent loads where the object's transform pointer was one more in a chain of misses.
    const GameObject* go = r->gameObject();
    const Transform* t = r->watched_ ? r->watched_ : go->transform();
    const std::uint64_t tv = t->changeVersion();
    const int layer = go->layer();
    const std::uint64_t external = r->ExternalBoundsVersion();
    const bool sameBounds = tv == r->seenTransformVersion_ && r->boundsVersion_ == r->seenBoundsVersion_ &&
                            external == r->seenExternalVersion_ && r->seenViewEpoch_ != 0;
    if (sameBounds && s.viewEpoch == r->seenViewEpoch_ && layer == r->seenLayer_) return;
    r->seenTransformVersion_ = tv;
    r->seenBoundsVersion_ = r->boundsVersion_;
    r->seenExternalVersion_ = external;
    r->seenViewEpoch_ = s.viewEpoch;
    r->seenLayer_ = layer;
    SeenBounds& seen = s.seen[static_cast<std::size_t>(r->listIndex_)];
    if (!sameBounds) seen.draws = r->ComputeWorldBounds(seen.bounds);
    seen.layer = layer;
    const bool visible = SeenBy(s.views, seen);
    seen.visible = visible;
    if (visible != r->visible_) {
        r->visible_ = visible;
        s.changes.push_back({Ref<Renderer>(r), r->GetInstanceID(), visible});
    }
}

void RenderStep::Touch(Renderer* r) {
    if (r->listIndex_ < 0 || r->dirtyIndex_ >= 0) return;
    std::vector<Renderer*>& dirty = S().dirty;
    r->dirtyIndex_ = static_cast<int>(dirty.size());
    dirty.push_back(r);
}

void RenderStep::Moved(Transform* t) {
    for (Renderer* r = t->renderers_; r; r = r->nextWatcher_) Touch(r);
}

void RenderStep::SourceChanged(Transform* t) {
    StepState& s = S();
    for (Renderer* r = t->renderers_; r; r = r->nextWatcher_) {
        Touch(r);
        const bool follows = r->followsExternal_ || t->source_;
        if (follows && r->followIndex_ < 0) {
            r->followIndex_ = static_cast<int>(s.follow.size());
            s.follow.push_back(r);
        } else if (!follows && r->followIndex_ >= 0) {
            Unlist(s.follow, r, &Renderer::followIndex_);
        }
    }
}

void RenderStep::Replaced(Transform* old, Transform* now) {
    now->renderers_ = old->renderers_;
    old->renderers_ = nullptr;
    for (Renderer* r = now->renderers_; r; r = r->nextWatcher_) r->watched_ = now;
    SourceChanged(now);
}

void RenderStep::Forget(Transform* t) {
    for (Renderer* r = t->renderers_; r; r = r->nextWatcher_) r->watched_ = nullptr;
    t->renderers_ = nullptr;
}

void RenderStep::SetLookAtEvery(bool on) {
    S().lookAtEvery = on;
}

void RenderStep::SetObserver(Observer observer) {
    S().observer = observer;
}

void RenderStep::Add(Renderer* r) {
    Install();
    StepState& s = S();
    if (r->listIndex_ >= 0) return;
    r->listIndex_ = static_cast<int>(s.list.size());
    r->seenViewEpoch_ = 0;  // checked afresh
    s.list.push_back(r);
    s.seen.emplace_back().visible = r->visible_;
    Transform* t = r->gameObject()->transform();
    r->watched_ = t;
    r->nextWatcher_ = t->renderers_;
    t->renderers_ = r;
    Touch(r);
    if (r->followsExternal_ || t->source_) {
        r->followIndex_ = static_cast<int>(s.follow.size());
        s.follow.push_back(r);
    }
    if (r->hasRenderStep_) ++s.steppers;
    // A renderer enabled again before its leaving was seen keeps its visible flag: look at everything again.
    if (r->visible_) s.allHiddenEpoch = 0;
}

void RenderStep::Remove(Renderer* r) {
    StepState& s = S();
    if (r->listIndex_ < 0) return;
    const auto at = static_cast<size_t>(r->listIndex_);
    s.list[at] = s.list.back();
    s.list[at]->listIndex_ = static_cast<int>(at);
    s.list.pop_back();
    s.seen[at] = s.seen.back();
    s.seen.pop_back();
    r->listIndex_ = -1;
    if (r->dirtyIndex_ >= 0) Unlist(s.dirty, r, &Renderer::dirtyIndex_);
    if (r->followIndex_ >= 0) Unlist(s.follow, r, &Renderer::followIndex_);
    if (Transform* t = r->watched_) {
        Renderer** link = &t->renderers_;
        while (*link != r) link = &(*link)->nextWatcher_;
        *link = r->nextWatcher_;
    }
    r->watched_ = nullptr;
    r->nextWatcher_ = nullptr;
    if (r->hasRenderStep_) --s.steppers;
    if (r->visible_) s.leaving.emplace_back(r);
}

void RenderStep::Run() {
    StepState& s = S();
    ObjectStore::Scope scope;
    s.changes.clear();

    for (const Ref<Renderer>& ref : s.leaving) {
        Renderer* r = ref.get();
        if (!r || r->listIndex_ >= 0 || !r->visible_) continue;
        r->visible_ = false;
        s.changes.push_back({ref, r->GetInstanceID(), false});
    }
    s.leaving.clear();

    // The renderers' own step may enable or disable renderers: walk a copy (a nested run takes its own).
    if (s.steppers > 0) {
        std::vector<Ref<Renderer>> nested;
        const bool outer = !s.steppingBusy;
        std::vector<Ref<Renderer>>& stepping = outer ? s.stepping : nested;
        stepping.clear();
        for (Renderer* r : s.list)
            if (r->hasRenderStep_) stepping.emplace_back(r);
        s.steppingBusy = true;
        for (const Ref<Renderer>& ref : stepping)
            if (Renderer* r = ref.get(); r && r->listIndex_ >= 0)
                GameCall::Run(r, "OnRenderStep", [r] { r->OnRenderStep(); });
        if (outer) s.steppingBusy = false;
    }

    s.scratchViews.clear();
    static std::vector<Camera*> cameras;  // kept between frames: no copy of the camera list each frame
    Camera::GetAllCameras(cameras);
    for (const Camera* c : cameras) s.scratchViews.push_back(ViewOf(*c));
    if (s.scratchViews != s.views) {
        std::swap(s.views, s.scratchViews);
        ++s.viewEpoch;
    }

    // Without a view nothing is visible: once every listed renderer has been found so, there is nothing to
    // look at until a view comes (a new epoch) or a still-visible renderer is listed again.
    const bool noViews = s.views.empty();
    const bool allHidden = noViews && s.allHiddenEpoch == s.viewEpoch;
    if (s.lookAtEvery) {
        for (std::size_t i = 0, looked = allHidden ? 0 : s.list.size(); i < looked; ++i) Look(s.list[i]);
    } else if (allHidden) {
        // What changed meanwhile is looked at when a view comes: every renderer is, then.
        if (!s.dirty.empty()) s.seenStale = true;
    } else if (s.lookedEpoch != s.viewEpoch) {
        s.lookedEpoch = s.viewEpoch;
        if (s.seenStale) {
            // Changes went unlooked while nothing could be seen: everything listed is looked at in full.
            s.seenStale = false;
            for (Renderer* r : s.list) Look(r);
        } else {
            // New views: what was told of a change is looked at in full; every other renderer kept its bounds
            // and layer, so its kept entry is tested against the new views without touching the renderer.
            for (Renderer* r : s.dirty) Look(r);
            for (Renderer* r : s.follow) Look(r);
            for (std::size_t i = 0, n = s.seen.size(); i < n; ++i) {
                SeenBounds& seen = s.seen[i];
                const bool visible = SeenBy(s.views, seen);
                if (visible == seen.visible) continue;
                Renderer* r = s.list[i];
                seen.visible = visible;
                r->visible_ = visible;
                s.changes.push_back({Ref<Renderer>(r), r->GetInstanceID(), visible});
            }
        }
    } else {
        for (Renderer* r : s.dirty) Look(r);
        for (Renderer* r : s.follow) Look(r);
    }
    for (Renderer* r : s.dirty) r->dirtyIndex_ = -1;
    s.dirty.clear();

    if (noViews) s.allHiddenEpoch = s.viewEpoch;

    std::sort(s.changes.begin(), s.changes.end(), [](const Change& a, const Change& b) { return a.id < b.id; });
    // Handlers may step renderers again (a nested Run): deliver from a list of our own.
    std::vector<Change> changes;
    changes.swap(s.changes);
    for (const Change& c : changes) Deliver(c, s.observer);
    // Kept for the next run unless a nested one has taken a list meanwhile.
    if (s.changes.capacity() == 0) {
        changes.clear();
        s.changes.swap(changes);
    }
}

}  // namespace engine
