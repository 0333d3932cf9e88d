/*
 * Runs a private clone of a shared graph through the component's life cycle. StartBehaviour makes
 * the clone when it is first needed and reuses it across stops and restarts, until SetGraph or
 * OnDestroy drops it. Update ticks the clone and, when it reports its end, stops it and may start
 * it again. The blackboard belongs to the owner, not to the clone, so it stays when the graph is
 * replaced.
 */
#include "platform/graph/GraphOwner.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(GraphOwner::EnableAction, {{"EnableBehaviour", GraphOwner::EnableAction::EnableBehaviour},
                                                      {"DoNothing", GraphOwner::EnableAction::DoNothing}});
ENGINE_REGISTER_ENUM_NAMES(GraphOwner::DisableAction,
                           {{"DisableBehaviour", GraphOwner::DisableAction::DisableBehaviour},
                            {"PauseBehaviour", GraphOwner::DisableAction::PauseBehaviour},
                            {"DoNothing", GraphOwner::DisableAction::DoNothing}});

// instance_ and firstStartDone_ are left out because they are run state.
void GraphOwner::Reflect(TypeBuilder<GraphOwner>& t) {
    t.Field("graph", &GraphOwner::graph_);
    t.Field("enableAction", &GraphOwner::enableAction);
    t.Field("disableAction", &GraphOwner::disableAction);
    t.Field("repeat", &GraphOwner::repeat);
    t.Field("blackboard", &GraphOwner::blackboard);
}

void GraphOwner::SetGraph(const Ref<Graph>& g) {
    // Setting the same graph again leaves an existing copy undisturbed, whether it runs or not.
    if (g == graph_ && instance_) return;
    DropInstance();
    graph_ = g;
}

// Stop comes before the destruction, while the copy still exists. Clearing instance_ makes the
// next StartBehaviour clone graph_ afresh.
void GraphOwner::DropInstance() {
    if (Graph* running = instance_.get()) {
        running->Stop();
        Object::DestroyImmediate(running);
    }
    instance_ = nullptr;
}

void GraphOwner::StartBehaviour() {
    if (Graph* running = instance_.get(); running && running->isRunning()) {
        running->Resume();
        return;
    }
    Graph* asset = graph_.get();
    if (!asset || !asset->IsValid()) return;
    if (!Accepts(*asset)) {
        Log::Errorf("{} on {}: graph {} is not of the kind it runs", TypeRegistry::Of(this)->name, name(),
                    asset->name());
        return;
    }
    if (!instance_) instance_ = DataAsset::Clone(asset);
    Graph* running = instance_.get();
    if (!running) return;
    // Must come before Start, which binds parameters to variables by name and fails when one is
    // missing.
    blackboard.AddMissing(running->blackboard);
    running->Start(this, gameObject(), &blackboard);
}

void GraphOwner::StopBehaviour() {
    if (Graph* running = instance_.get()) running->Stop();
}

void GraphOwner::PauseBehaviour() {
    if (Graph* running = instance_.get()) running->Pause();
}

void GraphOwner::RestartBehaviour() {
    StopBehaviour();
    StartBehaviour();
}

bool GraphOwner::isRunning() const {
    return instance_ && instance_->isRunning();
}

bool GraphOwner::isPaused() const {
    return instance_ && instance_->isPaused();
}

void GraphOwner::SendEvent(std::string_view eventName) {
    if (Graph* running = instance_.get(); running && running->isRunning()) running->SendEvent(eventName);
}

void GraphOwner::Start() {
    firstStartDone_ = true;
    if (enableAction == EnableAction::EnableBehaviour) StartBehaviour();
}

void GraphOwner::OnEnable() {
    // The first start waits for Start, so a creator can set the graph after AddComponent.
    if (firstStartDone_ && enableAction == EnableAction::EnableBehaviour) StartBehaviour();
}

void GraphOwner::OnDisable() {
    if (disableAction == DisableAction::DisableBehaviour)
        StopBehaviour();
    else if (disableAction == DisableAction::PauseBehaviour)
        PauseBehaviour();
}

void GraphOwner::Update() {
    Graph* running = instance_.get();
    if (!running || !running->isRunning() || running->isPaused()) return;
    running->Tick(Time::deltaTime());
    // The graph may have been stopped during its own tick; it is then not started again, even with
    // repeat on.
    if (!running->IsFinished() || !running->isRunning()) return;
    running->Stop();
    // The new run gets its first Tick in the next Update, so a tree that ends at once cannot loop
    // within one frame.
    if (repeat) running->Start(this, gameObject(), &blackboard);
}

void GraphOwner::OnDestroy() {
    DropInstance();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::GraphOwner)
