#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

class KAC;

namespace game {

// The shop page's super-value section, on its background button.
class SuperValueEntry : public engine::Behaviour {
public:
    std::shared_ptr<KAC> mData;
    bool mWired = false;

    // Draws the normal pack; false when there is none or its pay id is no product.
    bool Fill();
    static void Reflect(engine::TypeBuilder<SuperValueEntry>&) {}

protected:
    void OnDestroy() override;

private:
    void ShowPrices();
};

}  // namespace game
