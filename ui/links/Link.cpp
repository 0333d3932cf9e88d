/*
 * Turns the type name of an interface with nothing bound into a readable message, logs it as an
 * error and throws it.
 */
#include "ui/links/Link.h"

#include "platform/engine/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game::link_detail {

void ThrowUnbound(const char* interfaceName) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(interfaceName, nullptr, nullptr, &status), &std::free);
    // Keeps the raw name if demangling fails.
    const std::string what =
        "Link<" + std::string(status == 0 && readable ? readable.get() : interfaceName) + ">: nothing bound";
    engine::Log::Error(what);
    throw UnboundLinkError(what);
}

}  // namespace game::link_detail
