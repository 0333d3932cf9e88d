#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/VideoClip.h"

#include <string>

namespace engine {

// Plays a clip or a url without drawing. Preparing takes one frame; playback starts on the frame after it is
// prepared and then advances on game time. A url's length is unknown (0), so it never reaches its end.
// Events fire on the engine's frame, never inside the call that caused them.
class VideoPlayer : public Behaviour {
public:
    enum class VideoSource { VideoClip = 0, Url = 1 };

    VideoSource source() const { return source_; }
    void SetSource(VideoSource s);
    Ref<VideoClip> clip() const { return clip_; }
    void SetClip(const Ref<VideoClip>& c);
    const std::string& url() const { return url_; }
    void SetUrl(std::string u);
    bool isLooping() const { return isLooping_; }
    void SetIsLooping(bool l) { isLooping_ = l; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool p) { playOnAwake_ = p; }

    void Prepare();
    void Play();
    void Pause();
    // Ends playback and releases the prepared content; the time goes back to 0.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    void SetTime(double t);
    double length() const;

    Event<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }
    Event<VideoPlayer*>& started() { return started_; }
    // At every pass of the end: each loop of a looping player, once for one that stops there.
    Event<VideoPlayer*>& loopPointReached() { return loopPointReached_; }

    template <class B>
    static void Reflect(B& t) {
        if constexpr (requires { t.Field("url", &VideoPlayer::url_); }) {
            t.Field("source", &VideoPlayer::source_);
            t.Field("clip", &VideoPlayer::clip_);
            t.Field("url", &VideoPlayer::url_);
            t.Field("isLooping", &VideoPlayer::isLooping_);
            t.Field("playOnAwake", &VideoPlayer::playOnAwake_);
        }
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool HasContent() const;
    void ContentChanged();

    VideoSource source_ = VideoSource::VideoClip;
    Ref<VideoClip> clip_;
    std::string url_;
    bool isLooping_ = false;
    bool playOnAwake_ = true;
    bool preparing_ = false;
    bool prepared_ = false;
    bool wantsPlay_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    Event<VideoPlayer*> prepareCompleted_;
    Event<VideoPlayer*> started_;
    Event<VideoPlayer*> loopPointReached_;
};

}  // namespace engine
