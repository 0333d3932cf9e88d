/*
 * Gives the hangar tests a ready menu and short helpers for setting up the player and reading
 * results. SetUp adds the online link and an object that owns the test's event listeners; TearDown
 * clears the settings and destroys that object. Tests write straight into the running model, open
 * windows through the UI manager, and then read the recorded events, the tracked analytics and the
 * toast.
 */
#pragma once

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/ChargePointInfo.h"
#include "online/OnlineLink.h"
#include "online/OnlineSettings.h"
#include "platform/engine/GameObject.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::hangartest {

// The hangar on the menu of a returning player (packaged content), with the online services' purchases on a
// payload key of the test's own and the refresh events of the groups a test listens to recorded in order.
class HangarScreensTest : public testsupport::ScreensTest {
protected:
    using Unlock = PlayerPlaneData::UnlockType;

    void SetUp() override {
        ScreensTest::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
        OnlineSettings s;
        s.payloadKey = "0123456789abcdef0123456789abcdef";
        s.payloadIv = "000102030405060708090a0b0c0d0e0f";
        OnlineSettings::Set(s);
        // Made after the settings are in place, so it has them from its first use.
        gm->SetOnlineLink(std::make_unique<OnlineLink>());
        listener_ = engine::GameObject::Create("HangarEventListener");
        Model().mAchieveStage_ = 10;
        Model().mRankLevel_ = 20;
    }
    void TearDown() override {
        // The listeners capture this fixture, so their object has to go before the fixture does.
        if (listener_) engine::Object::DestroyImmediate(listener_.get());
        // The settings are static; empty ones keep this test's values out of the next test.
        OnlineSettings::Set({});
        ScreensTest::TearDown();
    }
    template <class T>
    static T* Open(const std::string& name) {
        return UI_Manager::GetInstance()->CreateAndAddWindowByName<T>(name, "PopUp",
                                                                      UI_Manager::UIAddType::eSuperposition);
    }
    PlayerPlaneData& Plane(int index) { return *Model().mAllPlaneDataDic_.at(index); }
    // The plane sold as `type` for `cost`, not owned.
    PlayerPlaneData& ForSale(int index, Unlock type, int cost) {
        PlayerPlaneData& p = Plane(index);
        p.mGotTag_ = false;
        p.mCostTypeSrc_ = static_cast<int>(type);
        p.mCostValSrc_ = cost;
        return p;
    }
    // Sets the count rather than adding to it: 5 twice leaves 5. Gold and diamonds are plain
    // fields of the model, while other types are items in storage.
    void SetOwned(ItemType type, int count) {
        if (type == ItemType::eGold) {
            Model().mGold = count;
            return;
        }
        if (type == ItemType::eDiamond) {
            Model().mDiamond = count;
            return;
        }
        auto item = Model().GetStorageItemByType(type);
        // A type the player does not hold yet has no entry, so one is created and put straight
        // into the dictionary before its count is set.
        if (Model().GetAllItemDic().count(static_cast<int>(type)) == 0) {
            item = std::dynamic_pointer_cast<ItemData>(
                Model().CreateBaseItem(ItemTable::kItem, static_cast<int>(type), 1, 1, 0));
            Model().GetAllItemDic()[static_cast<int>(type)] = item;
        }
        item->SetmCount_(count);
    }
    int Owned(ItemType type) { return Model().GetStorageItemByType(type)->mCount_(); }
    void Product(int payId, int chargeType) {
        auto info = std::make_shared<ChargePointInfo>();
        info->payID = payId;
        info->index = chargeType;
        info->usd = 1.99f;
        info->price_real = "$1.99";
        // The payment id is the key, so a second call with the same id replaces the product.
        Model().mChargePointInfos_[payId] = info;
    }
    void Listen(const std::string& group) {
        // The group is captured by value, since the argument may be gone when the event comes.
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener_.get(), [this, group](const std::string&) { events.push_back(group); }, group);
    }
    // A group without a listener counts 0, so Listen has to come before the action under test.
    int Raised(const std::string& group) const {
        return static_cast<int>(std::count(events.begin(), events.end(), group));
    }
    std::vector<std::pair<std::string, std::string>> Tracked() const { return testsupport::TrackedEvents(*sdk); }
    int TrackedCount(const std::string& name) const {
        const auto all = Tracked();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.first == name; }));
    }
    std::string TrackedValue(const std::string& name) const {
        for (const auto& e : Tracked())
            if (e.first == name) return e.second;
        return "<none>";
    }
    std::string Toast() {
        // No toast on screen reads as an empty text, so tests can compare without a null check.
        auto* toast = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common", "TopMost");
        return toast && toast->Text_TMP_Tips ? toast->Text_TMP_Tips->text() : std::string();
    }
    engine::GameObject* Holder(const std::string& name) { return gm->GetRegisterGameObject(name); }

    std::vector<std::string> events;

private:
    engine::Ref<engine::GameObject> listener_;
};

}  // namespace game::hangartest
