#include "platform/audio/AudioLog.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<AudioCall>& Store() {
    static std::vector<AudioCall> calls = [] {
        Runtime::AddResetHook([] { AudioLog::Clear(); });
        return std::vector<AudioCall>{};
    }();
    return calls;
}

}  // namespace

void AudioLog::Record(int sourceId, std::string call, std::string clip) {
    std::vector<AudioCall>& calls = Store();
    // A long session plays sounds every frame: the oldest half goes, in place, so the log stays in its memory.
    if (calls.size() >= kKept) calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kKept / 2));
    calls.push_back({Time::frameCount(), sourceId, std::move(call), std::move(clip)});
}

const std::vector<AudioCall>& AudioLog::Calls() {
    return Store();
}

std::size_t AudioLog::Count(std::string_view call, std::string_view clip, int frame) {
    const auto& calls = Store();
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const AudioCall& c) {
        return c.call == call && (clip.empty() || c.clip == clip) && (frame < 0 || c.frame == frame);
    }));
}

void AudioLog::Clear() {
    Store().clear();
}

}  // namespace engine
