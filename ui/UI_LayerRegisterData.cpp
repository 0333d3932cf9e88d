/*
 * Loads the layer list from its data asset and lets new layers be added under unique names. The
 * order of dataList_ carries meaning, so additions go to the end.
 */
#include "ui/UI_LayerRegisterData.h"

#include "ui/VelkData.h"

#include <algorithm>

namespace game {

void UI_LayerRegisterAtomData::Reflect(engine::TypeBuilder<UI_LayerRegisterAtomData>& t) {
    t.Field("registName_", &UI_LayerRegisterAtomData::registName_);
    t.Field("sortingLayer_", &UI_LayerRegisterAtomData::sortingLayer_);
    t.Field("description_", &UI_LayerRegisterAtomData::description_);
}

void UI_LayerRegisterData::Reflect(engine::TypeBuilder<UI_LayerRegisterData>& t) {
    t.Field("dataList_", &UI_LayerRegisterData::dataList_);
}

engine::Ref<UI_LayerRegisterData> UI_LayerRegisterData::getData() {
    return LoadVelkData<UI_LayerRegisterData>();
}

bool UI_LayerRegisterData::IsRegistered(const std::string& name) const {
    return std::any_of(dataList_.begin(), dataList_.end(), [&](const auto& d) { return d.registName_ == name; });
}

// The sorting layer of a new entry starts empty. Adding the same name twice gives true, then
// false, and the second description is dropped.
bool UI_LayerRegisterData::AddLayer(const std::string& name, const std::string& description) {
    if (IsRegistered(name)) return false;
    dataList_.push_back({name, "", description});
    return true;
}

ENGINE_REGISTER_TYPE(UI_LayerRegisterData);

}  // namespace game
