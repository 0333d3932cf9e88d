/*
 * Colours only the count and leaves the need plain, so 0 tickets give
 * "<color=#FF0000>0</color>/1".
 */
#include "screens/offers/TicketLabel.h"

#include <fmt/format.h>

#include <exception>

namespace game {

std::string TicketLabel(int tickets) {
    const char* color = tickets < 1 ? "#FF0000" : "#FFDF04";
    return fmt::format("<color={}>{}</color>/1", color, tickets);
}

}  // namespace game
