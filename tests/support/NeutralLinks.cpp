#include "tests/support/NeutralLinks.h"

namespace {

// Every test program of a module links this unit, so a link whose module the program leaves out answers neutrally
// instead of refusing to be made. A module's own installer, whichever of the two runs first, replaces it.
[[maybe_unused]] const bool kInstalled = (testsupport::InstallNeutralLinksWhereMissing(), true);

}  // namespace
