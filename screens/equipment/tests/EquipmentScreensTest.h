#pragma once

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "platform/engine/GameObject.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::equipmenttest {

// The equipment screens on the menu of a returning player (packaged content), with the pooled icons ready and
// the refresh events of the groups a test listens to recorded in order.
class EquipmentScreensTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();  // the game does it after its first scene: the icons
        listener_ = engine::GameObject::Create("EquipmentEventListener");
    }
    void TearDown() override {
        if (listener_) engine::Object::DestroyImmediate(listener_.get());
        ScreensTest::TearDown();
    }
    template <class T>
    static T* Open(const std::string& name) {
        return UI_Manager::GetInstance()->CreateAndAddWindowByName<T>(name, "PopUp",
                                                                      UI_Manager::UIAddType::eSuperposition);
    }
    // A new piece of the table's row in storage, at `level`.
    std::shared_ptr<BaseEquipmentData> Stored(int table, int row, int level = 1) {
        auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(Model().CreateBaseItem(table, row, 1, 1, 0));
        if (!piece) return nullptr;
        piece->mLv_ = level;
        Model().GetAllEquipmentList().push_back(piece);
        return piece;
    }
    // No piece worn or stored.
    void EmptyEquipment() {
        for (int p = 0; p < 8; ++p) Model().UnsetEquipmentFromPos(static_cast<EquipGoodPos>(p));
        Model().GetAllEquipmentList().clear();
    }
    bool InStorage(const std::shared_ptr<BaseEquipmentData>& piece) {
        auto& list = Model().GetAllEquipmentList();
        return std::find(list.begin(), list.end(), piece) != list.end();
    }
    int Owned(ItemType type) { return Model().GetStorageItemByType(type)->mCount_(); }
    void Listen(const std::string& group) {
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener_.get(), [this, group](const std::string&) { events.push_back(group); }, group);
    }

    std::vector<std::string> events;

private:
    engine::Ref<engine::GameObject> listener_;
};

}  // namespace game::equipmenttest
