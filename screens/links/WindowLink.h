#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <string>
#include <string_view>

namespace game {

// The interface a screen talks to on a window it opened by name; a window without it (its screen is not built
// yet) is left as opened, with one debug line naming the caller and the call.
template <class Link>
Link* WindowLink(engine::GameObject* window, std::string_view caller, std::string_view call) {
    Link* link = window ? window->GetComponent<Link>() : nullptr;
    if (window && !link) engine::Log::Debug(std::string(caller) + ": " + std::string(call) + " is not built yet");
    return link;
}

template <class Link>
Link* WindowLink(engine::Component* window, std::string_view caller, std::string_view call) {
    return WindowLink<Link>(window ? window->gameObject() : nullptr, caller, call);
}

}  // namespace game
