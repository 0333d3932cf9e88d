// Reply header lines and request addresses from arbitrary bytes: parsing and the https check
// must never crash or read out of range.
#include "platform/engine/Log.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string name, value;
    if (engine::HttpRequest::ParseHeaderLine(text, name, value) && name.empty()) __builtin_trap();
    engine::Http::IsAllowed(text);
    return 0;
}
