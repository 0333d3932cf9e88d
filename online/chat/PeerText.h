#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// What a peer-sent name may be shown as: plain text (markup tags and control characters removed), cut to
// kMaxPeerNameUnits UTF-16 units on a character boundary.
inline constexpr std::size_t kMaxPeerNameUnits = 32;
std::string PlainPeerName(std::string_view name);

// The first characters of a peer id for a log line ("3f9a1c…"), never the whole id.
std::string ShortPeerId(std::string_view uuid);

}  // namespace game
