// Templates (prefabs): object trees with components and their serialised fields, read with every type the
// packaged windows name; the tree dumped and read back must dump the same (but for float rounding).
// seeds: res/UI/**/*.json res/__UI__/*.json res/Tests/**/*.json platform/engine/tests/TemplateTest.cpp ui/tests/*.cpp
// dict: json

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Template;
    engine::GameObject* root = Template::FromText(testsupport::FuzzText(data, size), "fuzz.json");
    if (!root) return 0;
    const nlohmann::json dump = Template::Dump(root);
    engine::GameObject* again = Template::LoadPrefab(dump, "dump.json");
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(testsupport::SameDump(Template::Dump(again), dump));
    engine::Object::DestroyImmediate(root);
    engine::Object::DestroyImmediate(again);
    // Assets the templates named stay cached; start clean now and then.
    static int runs = 0;
    if (++runs % 1000 == 0) engine::Runtime::Reset();
    return 0;
}
