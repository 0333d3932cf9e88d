/*
 * Fakes of game windows, each both an engine component and the game's interface for that window,
 * so widgets that open a window by name can be tested without the real one. They answer simple
 * queries from plain fields and record the other calls in the log behind WindowCalls.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FakeUiLinks.h"
#include "ui/links/EquipmentWindows.h"

#include <map>
#include <memory>
#include <string>

namespace widgettest {

// What the fake windows of the equipment and profile screens were told, across all of them.
testsupport::CallLog& WindowCalls();

class FakeMaterialPopup : public engine::Behaviour, public game::IUI_Material_Popup {
public:
    void InitWithData(const std::shared_ptr<game::IItemData>& d) override;
    void InitWithEquipData(const std::shared_ptr<game::IBaseEquipmentData>& d) override;
};

class FakeEquipPopup : public engine::Behaviour, public game::IUI_Equip_Popup {
public:
    // Read when InitWithData logs its line, so SetIsChatShow has to come first to show up there.
    bool chatShow = false;
    void SetIsChatShow(bool v) override { chatShow = v; }
    void InitWithData(const std::shared_ptr<game::IBaseEquipmentData>& d, int pos) override;
};

class FakeForge : public engine::Behaviour, public game::IUI_Equip_Forge {
public:
    // Static, so a test can set the answer before a forge window exists; the value also outlives
    // the test, so a fixture has to reset it.
    static inline int sameCount = 0;
    static inline bool showMark = true;
    void AddItemToForge(const std::shared_ptr<game::IBaseEquipmentData>& d, const engine::Vector3& p) override;
    void RemoveItemFromForge(const std::shared_ptr<game::IBaseEquipmentData>& d) override;
    int GetSameCount(const std::shared_ptr<game::IBaseEquipmentData>&) const override { return sameCount; }
    bool IsShowItemMark() const override { return showMark; }
};

class FakePlayerInfo : public engine::Behaviour, public game::IUI_PlayerInfo {
public:
    void ShowSelfInfo(int rankTag) override;
};

// The template text of a window carrying the named fake component.
std::string FakeWindowTemplate(const std::string& name, const std::string& component);

}  // namespace widgettest
