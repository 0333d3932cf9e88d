#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <string>
#include <string_view>

namespace game {

// Editor registries declare the editor folder and file name; the packaged copy is
// found under the folder without its "Resources/" prefix and the name without ".asset".
std::string VelkDataLoadPath(std::string_view dataFilePath, std::string_view dataFileName);

template <class T>
engine::Ref<T> LoadVelkData() {
    return engine::Resources::Load<T>(VelkDataLoadPath(T::DataFilePath, T::DataFileName));
}

}  // namespace game
