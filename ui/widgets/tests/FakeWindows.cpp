/*
 * Writes calls made on the fake windows as lines of text into one log, which tests compare with
 * the lines they expect. A null record is logged as "null" instead of being dereferenced. Window
 * templates name a fake by its type, and the registrations at the end make those types known to
 * the engine.
 */
#include "ui/widgets/tests/FakeWindows.h"

#include <fmt/format.h>

namespace widgettest {

testsupport::CallLog& WindowCalls() {
    static testsupport::CallLog calls;
    return calls;
}

void FakeMaterialPopup::InitWithData(const std::shared_ptr<game::IItemData>& d) {
    WindowCalls().Add("Material " + (d ? d->GetName() : std::string("null")));
}
void FakeMaterialPopup::InitWithEquipData(const std::shared_ptr<game::IBaseEquipmentData>& d) {
    WindowCalls().Add("MaterialEquip " + (d ? d->GetName() : std::string("null")));
}
void FakeEquipPopup::InitWithData(const std::shared_ptr<game::IBaseEquipmentData>& d, int pos) {
    // fmt prints the bool as a word, so an icon in chat mode gives "EquipPopup equip3_2 0
    // chat=true".
    WindowCalls().Add(fmt::format("EquipPopup {} {} chat={}", d ? d->GetName() : "null", pos, chatShow));
}
void FakeForge::AddItemToForge(const std::shared_ptr<game::IBaseEquipmentData>& d, const engine::Vector3&) {
    WindowCalls().Add("ForgeAdd " + (d ? d->GetName() : std::string("null")));
}
void FakeForge::RemoveItemFromForge(const std::shared_ptr<game::IBaseEquipmentData>& d) {
    WindowCalls().Add("ForgeRemove " + (d ? d->GetName() : std::string("null")));
}
void FakePlayerInfo::ShowSelfInfo(int rankTag) {
    WindowCalls().Add(fmt::format("ShowSelfInfo {}", rankTag));
}

std::string FakeWindowTemplate(const std::string& name, const std::string& component) {
    // Doubled braces are fmt's escape for one literal brace; the two plain pairs take the
    // arguments.
    return fmt::format(R"({{"name": "{}", "rect": {{}}, "components": [{{"$type": "Canvas"}}, {{"$type": "{}"}}]}})",
                       name, component);
}

}  // namespace widgettest

ENGINE_REGISTER_TYPE(widgettest::FakeMaterialPopup)
ENGINE_REGISTER_TYPE(widgettest::FakeEquipPopup)
ENGINE_REGISTER_TYPE(widgettest::FakeForge)
ENGINE_REGISTER_TYPE(widgettest::FakePlayerInfo)
