/*
 * Runs playback as a small state machine of flags. Calls such as Play and Prepare mostly record a
 * wish, and Update carries it out one stage per frame: prepared, then started, then time moving
 * on. Stop clears every stage, and both a change of content and disabling go through it.
 */
#include "platform/ui/VideoPlayer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE(engine::VideoPlayer)

namespace engine {

bool VideoPlayer::HasContent() const {
    return source_ == VideoSource::VideoClip ? static_cast<bool>(clip_) : !url_.empty();
}

double VideoPlayer::length() const {
    return source_ == VideoSource::VideoClip && clip_ ? clip_->length() : 0.0;
}

// New content is prepared afresh; a player that was playing goes on with it.
void VideoPlayer::ContentChanged() {
    // Read before Stop, which clears both flags. A paused player does not resume with the new
    // content.
    const bool resume = wantsPlay_ || playing_;
    Stop();
    if (resume) Play();
}

void VideoPlayer::SetSource(VideoSource s) {
    if (s == source_) return;
    source_ = s;
    ContentChanged();
}

void VideoPlayer::SetClip(const Ref<VideoClip>& c) {
    if (c == clip_) return;
    clip_ = c;
    // A clip set while the url is the source is stored without disturbing playback.
    if (source_ == VideoSource::VideoClip) ContentChanged();
}

void VideoPlayer::SetUrl(std::string u) {
    if (u == url_) return;
    url_ = std::move(u);
    if (source_ == VideoSource::Url) ContentChanged();
}

void VideoPlayer::SetTime(double t) {
    const double end = length();
    // A length of 0 sets no upper bound. With a length of 10, 12 becomes 10 and -1 becomes 0.
    time_ = std::max(0.0, end > 0 ? std::min(t, end) : t);
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    if (!HasContent()) {
        Log::Warningf("VideoPlayer '{}': nothing to prepare, no {} set", name(),
                      source_ == VideoSource::VideoClip ? "clip" : "url");
        return;
    }
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warningf("VideoPlayer '{}': can not play a disabled video player", name());
        return;
    }
    if (playing_) return;
    // Resuming keeps the time and raises no started event.
    if (paused_ && prepared_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    wantsPlay_ = true;
    if (!prepared_) Prepare();
    // Prepare refuses without content; the wish is dropped so that content set later does not
    // start by itself.
    if (!preparing_ && !prepared_) wantsPlay_ = false;
}

void VideoPlayer::Pause() {
    if (!playing_ && !wantsPlay_) return;
    playing_ = false;
    wantsPlay_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    preparing_ = false;
    prepared_ = false;
    wantsPlay_ = false;
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_ && HasContent()) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (preparing_) {
        // The flags are settled before the handlers run, so a Stop or Play made in a handler is
        // not overwritten afterwards.
        preparing_ = false;
        prepared_ = true;
        prepareCompleted_.InvokeGuarded("VideoPlayer.prepareCompleted handler", this);
        // A handler may have stopped or paused the player.
        return;
    }
    if (wantsPlay_ && prepared_ && !playing_) {
        wantsPlay_ = false;
        playing_ = true;
        paused_ = false;
        started_.InvokeGuarded("VideoPlayer.started handler", this);
        return;
    }
    if (!playing_) return;
    time_ += Time::deltaTime();
    const double end = length();
    if (end <= 0 || time_ < end) return;
    if (isLooping_) {
        // The overshoot carries over: with a length of 2, a time of 2.5 goes on from 0.5.
        time_ = std::fmod(time_, end);
    } else {
        time_ = end;
        playing_ = false;
    }
    loopPointReached_.InvokeGuarded("VideoPlayer.loopPointReached handler", this);
}

}  // namespace engine
