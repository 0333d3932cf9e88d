#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

struct UI_WindowRegisterAtomData {
    std::string windowResourcePath_;  // empty when windowPrefab_ is given
    std::string registName_;
    engine::Ref<engine::GameObject> windowPrefab_;
    std::string description_;
    bool invaildWindowPrefabData_ = true;

    // "{0}  [{1}]": name and description, as the editor lists it.
    std::string ToString() const;

    static void Reflect(engine::TypeBuilder<UI_WindowRegisterAtomData>& t);
};

// The windows that can be opened by name, with their templates.
class UI_WindowRegisterData : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "UI_WindowRegisterData.asset";

    std::vector<UI_WindowRegisterAtomData> dataList_;

    static engine::Ref<UI_WindowRegisterData> getData();

    // Editor operations.
    bool IsRegistered(const std::string& name) const;
    const UI_WindowRegisterAtomData* FindWindow(const std::string& name) const;
    bool AddWindow(const std::string& name, const std::string& description, engine::GameObject* prefab);

    static void Reflect(engine::TypeBuilder<UI_WindowRegisterData>& t);
};

}  // namespace game
