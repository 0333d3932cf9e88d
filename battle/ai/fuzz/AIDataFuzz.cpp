// The AI library from arbitrary bytes, read as the stream form and, when they parse as JSON, as the record:
// the load either refuses them (an empty library) or yields AIs whose machines all run, without a crash.
// seeds: res/AIData/AIBin_Raw.bytes res/AIData/AIBin.json
#include "battle/ai/AICondActoinCreator.h"
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMachine.h"
#include "bullets/clip/VelkBinaryReader.h"
#include "framework/data/AIDataStruct.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FuzzTarget.h"

#include <nlohmann/json.hpp>

namespace {

void RunEvery(game::AIDataManager& library) {
    game::AICondActoinCreator::RegisterAllAICond();
    game::AICondActoinCreator::RegisterAllAIAction();
    const int count = std::min<int>(static_cast<int>(library.GetVectorTypes().size()), 16);
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("Fuzz")->AddComponent<game::AIMachine>()->InitByAIIndex(i);
    engine::Runtime::RunFrames(30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime::Reset();
    const std::string_view bytes = testsupport::FuzzText(data, size);
    game::AIDataManager* library = game::AIDataManager::GetInstance();
    game::VelkBinaryReader reader(bytes);
    library->InitWithRawData(reader);
    RunEvery(*library);

    engine::Runtime::Reset();
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    const engine::TypeInfo* info = engine::TypeRegistry::Find("AIDataStruct");
    if (info && doc.is_object() && !engine::JsonText::DeeperThan(doc, 32)) {
        auto* record = engine::DataAsset::CreateInstance<game::AIDataStruct>();
        engine::ReadContext ctx("fuzz");
        engine::ReadFields(*info, record, doc, ctx, {});
        library = game::AIDataManager::GetInstance();
        library->InitWithAssetData(record);
        RunEvery(*library);
    }
    return 0;
}
