#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

class BaseItemData;

// Hears of every item the player's storage takes in (a random item as what it drew), with the reason its giver
// named, so a caller outside the model can list what a run granted without each giver reporting it. The most
// recent listener still held hears; none by default.
class StorageWatch {
public:
    using Listener = std::function<void(const BaseItemData& item, const std::string& reason)>;
    // The listener hears for as long as the returned handle is held.
    [[nodiscard]] static std::shared_ptr<void> Listen(Listener listener);
    static void Tell(const BaseItemData& item, const std::string& reason);
};

}  // namespace game
