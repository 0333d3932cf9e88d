#pragma once

#include <string>
#include <string_view>

namespace engine {

// Material property ids. An id is made the first time a name is asked for and stays the same for the whole
// process (Runtime::Reset keeps them), so callers may cache ids in statics.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made for; empty for an id never handed out.
    static const std::string& PropertyName(int id);
};

}  // namespace engine
