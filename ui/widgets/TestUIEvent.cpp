#include "ui/widgets/TestUIEvent.h"

namespace game {

ENGINE_REGISTER_TYPE(TestUIEvent);

}  // namespace game
