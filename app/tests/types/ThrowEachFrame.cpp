/*
 * Throws a std::runtime_error from each Update, with the frame count in its message so that
 * successive throws can be told apart.
 */
#include "app/tests/types/ThrowEachFrame.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace testsupport {

void ThrowEachFrame::Update() {
    throw std::runtime_error(fmt::format("thrown in frame {}", engine::Time::frameCount()));
}

}  // namespace testsupport

ENGINE_REGISTER_TYPE(testsupport::ThrowEachFrame)
