// Input scripts of headless runs: "frame N verb args" lines, fed to the input injector.
// seeds: platform/engine/tests/InputTest.cpp

#include "platform/engine/InputInjector.h"
#include "platform/engine/InputScript.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::InputScript;
    InputScript::Parse(testsupport::FuzzText(data, size), "fuzz.txt");
    FUZZ_CHECK(InputScript::lastFrame() >= 0);
    FUZZ_CHECK(InputScript::HasSteps() || InputScript::lastFrame() == 0);
    InputScript::Internal_Feed(InputScript::lastFrame());
    engine::InputInjector::Internal_Reset();
    InputScript::Internal_Reset();
    return 0;
}
