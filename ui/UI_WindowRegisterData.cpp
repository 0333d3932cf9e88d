/*
 * Looks up and adds window registrations, each keyed by its name. IsRegistered and AddWindow both
 * rest on FindWindow, so one exact, case-sensitive comparison decides what counts as the same
 * window.
 */
#include "ui/UI_WindowRegisterData.h"

#include "platform/engine/StringFormat.h"
#include "ui/VelkData.h"

namespace game {

void UI_WindowRegisterAtomData::Reflect(engine::TypeBuilder<UI_WindowRegisterAtomData>& t) {
    t.Field("windowResourcePath_", &UI_WindowRegisterAtomData::windowResourcePath_);
    t.Field("registName_", &UI_WindowRegisterAtomData::registName_);
    t.Field("windowPrefab_", &UI_WindowRegisterAtomData::windowPrefab_);
    t.Field("description_", &UI_WindowRegisterAtomData::description_);
    t.Field("invaildWindowPrefabData_", &UI_WindowRegisterAtomData::invaildWindowPrefabData_);
}

// A name "A" with the description "B" gives "A  [B]", with two spaces between them.
std::string UI_WindowRegisterAtomData::ToString() const {
    return engine::StringFormat::Format("{0}  [{1}]", registName_, description_);
}

void UI_WindowRegisterData::Reflect(engine::TypeBuilder<UI_WindowRegisterData>& t) {
    t.Field("dataList_", &UI_WindowRegisterData::dataList_);
}

engine::Ref<UI_WindowRegisterData> UI_WindowRegisterData::getData() {
    return LoadVelkData<UI_WindowRegisterData>();
}

// Scans from the front and returns the first match, or null. The pointer leads into dataList_, so
// adding or removing an entry can invalidate it.
const UI_WindowRegisterAtomData* UI_WindowRegisterData::FindWindow(const std::string& name) const {
    for (const auto& d : dataList_)
        if (d.registName_ == name) return &d;
    return nullptr;
}

bool UI_WindowRegisterData::IsRegistered(const std::string& name) const {
    return FindWindow(name) != nullptr;
}

bool UI_WindowRegisterData::AddWindow(const std::string& name, const std::string& description,
                                      engine::GameObject* prefab) {
    // A name already taken changes nothing: the existing description and prefab stay, and the
    // caller gets false.
    if (IsRegistered(name)) return false;
    // Fields not set below keep their defaults: windowResourcePath_ stays empty and
    // invaildWindowPrefabData_ stays true.
    UI_WindowRegisterAtomData d;
    d.registName_ = name;
    d.description_ = description;
    d.windowPrefab_ = prefab;
    dataList_.push_back(std::move(d));
    return true;
}

ENGINE_REGISTER_TYPE(UI_WindowRegisterData);

}  // namespace game
