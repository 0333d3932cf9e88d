#pragma once

#include "framework/Singleton.h"

namespace game {

// Runs tutorials one at a time over the tutorial layer.
class UI_TutorManager : public Singleton<UI_TutorManager> {
public:
    bool IsTutoring() const { return tutoring_; }

private:
    bool tutoring_ = false;
};

}  // namespace game
