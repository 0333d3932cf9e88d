#pragma once

#include "ui_holders/UI_Rating_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The rate-us dialog: rate clears the controller's rating offer for good and opens the store's rating flow;
// later and the back key only close it.
class UI_Rating : public UI_Rating_Generated {
public:
    void Init() override;
    void Rate();
    void Later();

    static void Reflect(engine::TypeBuilder<UI_Rating>& t);

    int mStartCount = 0;
};

}  // namespace game
