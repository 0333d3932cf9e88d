#pragma once

#include <string>

namespace game {

// The connecting notice's window: shows `msg` when it is not empty, else keeps its template text.
class IUI_Tips_Network_Connect {
public:
    virtual ~IUI_Tips_Network_Connect() = default;
    virtual void InitText(const std::string& msg) = 0;
};

}  // namespace game
