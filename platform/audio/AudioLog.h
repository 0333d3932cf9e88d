#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the headless audio did, with the frame it did it in, so tests can check what played when.
struct AudioCall {
    int frame = 0;
    int sourceId = 0;
    std::string call;  // "Play", "PlayOneShot", "Pause", "UnPause", "Stop", "End"
    std::string clip;
};

// The latest calls since the last reset: at most kKept, the oldest half dropped when it is full.
class AudioLog {
public:
    static constexpr std::size_t kKept = 4096;

    static void Record(int sourceId, std::string call, std::string clip);
    static const std::vector<AudioCall>& Calls();
    // Calls of that kind (and clip, when given) in that frame (any frame when -1).
    static std::size_t Count(std::string_view call, std::string_view clip = {}, int frame = -1);
    static void Clear();
};

}  // namespace engine
