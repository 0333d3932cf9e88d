/*
 * Forwards timeline calls to a director that is looked up afresh on each call, so nothing is
 * cached here and a change of director takes effect at the next call.
 */
#include "controller/links/DirectorTimeline.h"

#include "platform/engine/GameObject.h"

ENGINE_REGISTER_TYPE(game::DirectorTimeline)

namespace game {

void DirectorTimeline::Reflect(engine::TypeBuilder<DirectorTimeline>& t) {
    t.Field("director", &DirectorTimeline::director);
}

// The assigned reference wins over the component on the same object; null when neither exists, so
// callers test the result.
engine::PlayableDirector* DirectorTimeline::Director() const {
    if (director) return director.get();
    return gameObject() ? gameObject()->GetComponent<engine::PlayableDirector>() : nullptr;
}

void DirectorTimeline::Play() {
    if (auto* d = Director()) d->Play();
}

void DirectorTimeline::Stop() {
    if (auto* d = Director()) d->Stop();
}

double DirectorTimeline::GetTime() const {
    const auto* d = Director();
    return d ? d->time() : 0;
}

void DirectorTimeline::SetTime(double t) {
    if (auto* d = Director()) d->SetTime(t);
}

double DirectorTimeline::GetDuration() const {
    const auto* d = Director();
    return d ? d->duration() : 0;
}

void DirectorTimeline::Evaluate() {
    if (auto* d = Director()) d->Evaluate();
}

// Also false without a director, which a caller cannot tell from another update mode.
bool DirectorTimeline::IsManualUpdate() const {
    const auto* d = Director();
    return d && d->timeUpdateMode == engine::PlayableDirector::DirectorUpdateMode::Manual;
}

// Judged by the director's graph being valid; the time and duration are not compared.
bool DirectorTimeline::IsPlaying() const {
    const auto* d = Director();
    return d && d->IsGraphValid();
}

}  // namespace game
