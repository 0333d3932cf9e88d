#pragma once

#include "platform/engine/StringFormat.h"

#include <string>
#include <string_view>

namespace game {

// The composite format of texts from templates and tables ("{0}", "{0}-{1}", "x{0}", "{0:0.##}"): never throws;
// a placeholder without its argument stays as written and is logged.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return engine::StringFormat::Format(format, args...);
}

using engine::FormatArg;

}  // namespace game
