/*
 * Gives the source root from GAME_SOURCE_ROOT, fixed when the tests are built.
 */
#include "tests/support/TestData.h"

namespace testsupport {

std::filesystem::path SourceRoot() {
    return GAME_SOURCE_ROOT;
}

}  // namespace testsupport
