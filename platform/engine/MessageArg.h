#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

// The one argument a message or a named routine may carry.
using MessageArg = std::variant<std::monostate, bool, int, float, double, std::string, Object*>;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

}  // namespace engine
