#pragma once

#include <string>

namespace game {

// The movie-ticket label of a video offer: the count red below 1, else yellow, then "/1".
std::string TicketLabel(int tickets);

}  // namespace game
