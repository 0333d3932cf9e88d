/*
 * Keeps a list of weak references to listeners and hands each stored item to the newest one whose
 * handle is still held.
 */
#include "model/StorageWatch.h"

#include <vector>

namespace game {

namespace {

std::vector<std::weak_ptr<StorageWatch::Listener>>& Listeners() {
    static std::vector<std::weak_ptr<StorageWatch::Listener>> listeners;
    return listeners;
}

}  // namespace

std::shared_ptr<void> StorageWatch::Listen(Listener listener) {
    auto held = std::make_shared<Listener>(std::move(listener));
    std::erase_if(Listeners(), [](const auto& l) { return l.expired(); });
    Listeners().push_back(held);
    return held;
}

void StorageWatch::Tell(const BaseItemData& item, const std::string& reason) {
    auto& listeners = Listeners();
    // Walks from the newest end, so once that handle is dropped the one before it hears again.
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (const auto listener = it->lock()) {
            (*listener)(item, reason);
            return;
        }
    }
}

}  // namespace game
