/*
 * Describes the asset that lists the window layers, one record per layer name.
 */
#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

struct UI_LayerRegisterAtomData {
    std::string registName_;
    std::string sortingLayer_;
    std::string description_;

    static void Reflect(engine::TypeBuilder<UI_LayerRegisterAtomData>& t);
};

// The window layers, in drawing order.
class UI_LayerRegisterData : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "UI_LayerRegisterData.asset";

    // UI_Manager takes each entry's position as the layer index, so reordering or inserting in the
    // middle shifts the indexes behind it.
    std::vector<UI_LayerRegisterAtomData> dataList_;

    static engine::Ref<UI_LayerRegisterData> getData();

    // Editor operations.
    bool IsRegistered(const std::string& name) const;
    // Returns false and changes nothing when the name is already present.
    bool AddLayer(const std::string& name, const std::string& description);

    static void Reflect(engine::TypeBuilder<UI_LayerRegisterData>& t);
};

}  // namespace game
