#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Payment results ("PaymentResultWithPayload") for windows and holders alike. A result reaches the handler while
// its owner lives; one that comes back after the owner was destroyed is not delivered. The owner calls
// OwnerDestroyed from its OnDestroy.
class PaymentListener {
public:
    using PayloadHandler = std::function<void(const std::string& payload)>;
    // `chargeType` is the kind of the product paid for (-1 when its pay id is unknown).
    using KindHandler = std::function<void(int chargeType, int payId)>;

    // The payload as it was raised, read by the handler itself.
    void Listen(engine::GameObject* owner, PayloadHandler onResult);
    // The payload read as a pay id; a text that is not one warns and reads as 0.
    void Listen(engine::GameObject* owner, KindHandler onResult);
    // Logs a purchase still in flight: its result will not be delivered.
    void OwnerDestroyed();

private:
    engine::GameObject* owner_ = nullptr;
    bool listens_ = false;
};

}  // namespace game
