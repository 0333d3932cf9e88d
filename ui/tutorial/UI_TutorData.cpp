/*
 * Stores tutorials in a vector and finds them by name through a map of indexes. Lookups and
 * duplicate checks read the map, so Init has to follow each change to the list, as it does in the
 * edits here. Pointers from GetTutorAtomData point into the vector, so adding or deleting a
 * tutorial can invalidate them.
 */
#include "ui/tutorial/UI_TutorData.h"

#include "ui/VelkData.h"

#include <algorithm>

namespace game {

UI_TutorAtomBaseData* UI_TutorAtomData::GetDataByIndex(int index) const {
    // Null past the end is what tells UI_TutorManager that the steps have run out.
    if (index < 0 || index >= GetDataCount()) return nullptr;
    return dataList_[static_cast<std::size_t>(index)].get();
}

UI_TutorAtomData UI_TutorAtomData::Clone(const std::string& name, const std::string& des) const {
    UI_TutorAtomData copy;
    copy.Name = name;
    copy.Description = des;
    // The steps are held by unique_ptr, so each is cloned in turn; one whose clone is null is left
    // out, which shifts the later steps down.
    for (const auto& step : dataList_)
        if (auto stepCopy = step->Clone()) copy.dataList_.push_back(std::move(stepCopy));
    return copy;
}

void UI_TutorAtomData::Reflect(engine::TypeBuilder<UI_TutorAtomData>& t) {
    t.Field("Name", &UI_TutorAtomData::Name);
    t.Field("Description", &UI_TutorAtomData::Description);
    t.Field("dataList_", &UI_TutorAtomData::dataList_);
}

engine::Ref<UI_TutorData> UI_TutorData::GetData() {
    engine::Ref<UI_TutorData> data = LoadVelkData<UI_TutorData>();
    if (data) data->Init();
    return data;
}

void UI_TutorData::Init() {
    dataDic_.clear();
    // If two entries share a name, the later index wins: "A" at 0 and 2 is found at 2.
    for (std::size_t i = 0; i < dataList_.size(); ++i) dataDic_[dataList_[i].Name] = i;
}

UI_TutorAtomData* UI_TutorData::GetTutorAtomData(const std::string& name) {
    auto it = dataDic_.find(name);
    return it == dataDic_.end() || it->second >= dataList_.size() ? nullptr : &dataList_[it->second];
}

bool UI_TutorData::AddTutorAtomData(const std::string& name, const std::string& des) {
    if (IsDataNameExist(name)) return false;
    UI_TutorAtomData data;
    data.Name = name;
    data.Description = des;
    dataList_.push_back(std::move(data));
    Init();
    return true;
}

bool UI_TutorData::RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des) {
    UI_TutorAtomData* src = GetTutorAtomData(srcName);
    // Keeping the same name is allowed, which changes just the description.
    if (!src || (newName != srcName && IsDataNameExist(newName))) return false;
    src->Name = newName;
    src->Description = des;
    Init();
    return true;
}

bool UI_TutorData::CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName,
                                                  const std::string& des) {
    UI_TutorAtomData* src = GetTutorAtomData(srcName);
    if (!src || IsDataNameExist(desName)) return false;
    // The copy is finished before push_back, which may reallocate the vector and leave src
    // dangling.
    UI_TutorAtomData copy = src->Clone(desName, des);
    dataList_.push_back(std::move(copy));
    Init();
    return true;
}

bool UI_TutorData::DeleteTutorData(const std::string& name) {
    if (!IsDataNameExist(name)) return false;
    auto it = std::find_if(dataList_.begin(), dataList_.end(), [&](const auto& d) { return d.Name == name; });
    if (it != dataList_.end()) dataList_.erase(it);
    // Erasing moves later entries down, so with three entries, deleting index 1 puts the last at 1
    // while the map still says 2.
    Init();
    return true;
}

void UI_TutorData::Reflect(engine::TypeBuilder<UI_TutorData>& t) {
    t.Field("dataList_", &UI_TutorData::dataList_);
}

ENGINE_REGISTER_TYPE(UI_TutorData);

}  // namespace game
