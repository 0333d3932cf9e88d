/*
 * Converts a data-table container to and from the protobuf bytes held in protoMemoryArray. Reading
 * parses the bytes and hands the whole message to the new container, which then reads its tables
 * straight from it; the curves are copied out into plain structs. Writing builds a fresh message
 * from a container of either mode and replaces the bytes as its last step. Neither direction fills
 * the lookup caches, so a container made here still needs LoadData before its cached getters find
 * anything.
 */
#include "framework/data/GameDataBuffer.h"

#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/ListContainer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <stdexcept>

namespace game {

std::string GameDataBuffer::KeshDataPath = "Assets/Editor/KeshDataBuffer.asset";
std::string GameDataBuffer::VornDataPath = "Assets/Editor/VornDataBuffer.asset";

std::unique_ptr<GameDataContainer> GameDataBuffer::ToGameDataContainer() const {
    auto message = std::make_unique<PlaneGameData::ProtoGameDataContainer>();
    if (!message->ParseFromArray(protoMemoryArray.data(), static_cast<int>(protoMemoryArray.size()))) {
        throw GameDataLoadError("GameDataBuffer: the bytes are not a ProtoGameDataContainer");
    }
    auto container = std::make_unique<GameDataContainer>();
    container->useProtoData = true;
    container->bVornGameData = message->bvorngamedata();
    container->SetAllAiNameArray({message->ainames().begin(), message->ainames().end()});
    // The message carries no asset references, so both assets come from the fixed paths, whatever
    // container the bytes were written from.
    container->AiAsset = engine::Resources::Load<AIDataStruct>(AIDataPath);
    container->dataListTypes = engine::Resources::Load<ListContainer>(DataListPath);
    for (const auto& curveMessage : message->animationcurves()) {
        DataCurve curve;
        for (const auto& k : curveMessage.keyframearray()) {
            curve.keys.push_back(DataCurveKey{k.time(), k.value(), k.intangent(), k.outtangent(), k.tangentmode(),
                                              k.weightedmode(), k.inweight(), k.outweight()});
        }
        container->AnimationCurves.push_back(std::move(curve));
    }
    // Moved last, because the flag, the AI names and the curves above are still read from the
    // message. From here on the container's tables live in it.
    container->protoGameDataContainer = std::move(message);
    return container;
}

void GameDataBuffer::FromGameDataContainer(const GameDataContainer& container) {
    PlaneGameData::ProtoGameDataContainer message;
    message.set_bvorngamedata(container.bVornGameData);
    for (const auto& aiName : container.GetAllAiNameArray()) message.add_ainames(aiName);
    for (const auto& curve : container.AnimationCurves) {
        auto* curveMessage = message.add_animationcurves();
        for (const auto& k : curve.keys) {
            auto* key = curveMessage->add_keyframearray();
            key->set_time(k.time);
            key->set_value(k.value);
            key->set_intangent(k.inTangent);
            key->set_outtangent(k.outTangent);
            key->set_tangentmode(k.tangentMode);
            key->set_weightedmode(k.weightedMode);
            key->set_inweight(k.inWeight);
            key->set_outweight(k.outWeight);
        }
    }
    if (container.useProtoData && container.protoGameDataContainer) {
        // A protobuf-mode container has no table objects; its tables are already messages.
        *message.mutable_gamedataelements() = container.protoGameDataContainer->gamedataelements();
    }
    // Asset-mode tables are rebuilt field by field. The column types go out as plain integers,
    // which ColumnType casts back to DataType.
    for (const auto& table : container.gameDataElements) {
        auto* tableMessage = message.add_gamedataelements();
        tableMessage->set_dataname(table->dataName);
        tableMessage->set_exportname(table->exportName);
        for (DataType type : table->types) tableMessage->add_types(static_cast<int>(type));
        for (const auto& s : table->typeExports) tableMessage->add_typeexports(s);
        for (const auto& s : table->typeNames) tableMessage->add_typenames(s);
        for (const auto& s : table->typePropertys) tableMessage->add_typepropertys(s);
        for (const auto& row : table->gameDataElements) {
            auto* rowMessage = tableMessage->add_gamedataelements();
            *rowMessage = ToProtoDataScriptBase(row.get());
            // A link is written as a shallow copy of its target row, without that row's own links,
            // so rows that link to each other cannot recurse. Readers find the real row again by
            // the copy's type name and data name. A null link slot throws here, before
            // protoMemoryArray has been touched.
            for (const auto& link : row->extraLinks) *rowMessage->add_extralinks() = ToProtoDataScriptBase(link.get());
        }
    }
    const std::string bytes = message.SerializeAsString();
    protoMemoryArray.assign(bytes.begin(), bytes.end());
}

PlaneGameData::ProtoDataScriptBase GameDataBuffer::ToProtoDataScriptBase(const DataScriptBase* row) {
    if (!row) {
        engine::Log::Error("ToProtoDataScriptBase had a null data");
        throw std::invalid_argument("ToProtoDataScriptBase had a null data");
    }
    PlaneGameData::ProtoDataScriptBase message;
    message.set_dataname(row->dataName);
    message.set_typename_(row->typeName);
    for (const auto& cell : row->propertyValue) message.add_propertyvalue(cell);
    // One value list per link slot, in slot order: list i belongs to link i, and LinkValues relies
    // on that pairing.
    for (const auto& values : row->extraValues) {
        auto* valuesMessage = message.add_extravalues();
        for (int v : values.valueList) valuesMessage->add_valuelist(v);
    }
    return message;
}

// Rebuilds the row's names, cells and link values. The message's links are not followed, so
// extraLinks stays empty and a caller that needs them must attach them in the order of
// extraValues.
std::unique_ptr<DataScriptBase> GameDataBuffer::ToDataScriptBase(const PlaneGameData::ProtoDataScriptBase& message) {
    auto row = std::make_unique<DataScriptBase>();
    row->dataName = message.dataname();
    row->typeName = message.typename_();
    row->propertyValue.assign(message.propertyvalue().begin(), message.propertyvalue().end());
    for (const auto& values : message.extravalues()) {
        row->extraValues.push_back(LinkValueContainer{{values.valuelist().begin(), values.valuelist().end()}});
    }
    return row;
}

// The bytes are the one field registered, so the asset's tables and curves are reachable through
// reflection only in their serialized form.
void GameDataBuffer::Reflect(engine::TypeBuilder<GameDataBuffer>& t) {
    t.Field("protoMemoryArray", &GameDataBuffer::protoMemoryArray);
}

ENGINE_REGISTER_TYPE(GameDataBuffer)

}  // namespace game
