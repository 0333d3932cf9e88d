#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The windows one scene opens by itself, per layer, in order.
struct UI_SceneRegisterAtomData {
    std::string scenePath_;
    std::map<std::string, std::vector<std::string>> sceneLayerDic_;

    // Editor operations.
    void DeleteLayer(const std::string& layer);
    void DeleteWindow(const std::string& layer, const std::string& window);
    void MoveWindowForward(const std::string& layer, const std::string& window);
    void MoveWindowBackward(const std::string& layer, const std::string& window);

    static void Reflect(engine::TypeBuilder<UI_SceneRegisterAtomData>& t);
};

class UI_SceneRegisterData : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "UI_SceneRegisterData.asset";

    std::vector<UI_SceneRegisterAtomData> dataList_;

    static engine::Ref<UI_SceneRegisterData> getData();

    // Editor operation: refused, with an error, for a scene already present.
    bool AddScene(const std::string& scenePath);

    static void Reflect(engine::TypeBuilder<UI_SceneRegisterData>& t);
};

}  // namespace game
