#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an animator plays. `normalizedTime` is the time over the clip's length and
// keeps growing past 1 (a non-looping state that has ended reads 1 or more; a looping one counts
// its loops in the whole part).
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::string tag;

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

}  // namespace engine
