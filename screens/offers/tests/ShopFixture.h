#pragma once

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "online/OnlineLink.h"
#include "online/OnlineSettings.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "screens/shop/Page_ShopSAComponent.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class PaymentItems;

namespace testsupport {

// The packaged menu of a returning player with the real purchase road: the online services over the scripted
// SDK with a payload key of the test's own, the server clock set, and a shop page made by the test.
class ShopFixture : public ScreensTest {
protected:
    static constexpr std::int64_t kNow = 1'767'000'000;  // seconds

    void SetUp() override {
        ScreensTest::SetUp();
        game::GameProtoObjectsManager::InitWhenEngineStart();
        for (auto* page : engine::Object::FindObjectsOfType<game::Page_ShopSAComponent>())
            engine::Object::DestroyImmediate(page->gameObject());
        gm->mNotCallForceTudor_ = true;
        game::OnlineSettings s;
        s.payloadKey = "0123456789abcdef0123456789abcdef";
        s.payloadIv = "000102030405060708090a0b0c0d0e0f";
        game::OnlineSettings::Set(s);
        gm->SetOnlineLink(std::make_unique<game::OnlineLink>());
        if (!gm->mUuidData_) gm->mUuidData_ = std::make_shared<game::UuidArchiveData>("Uuid");
        SetNow(kNow);
        Listen(game::RefreshGroups::kPaymentResultWithPayload);
        Listen(game::RefreshGroups::kPaymentResultFailed);
    }
    void TearDown() override {
        if (listener_) engine::Object::DestroyImmediate(listener_);
        ScreensTest::TearDown();
    }
    static void SetNow(std::int64_t seconds) {
        game::ServerClock::SetNetTime(static_cast<std::uint64_t>(seconds) * 1000);
    }
    game::Page_ShopSAComponent* MakePage() {
        auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Shop");
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Object::Instantiate(prefab.get());
        auto* page = made ? made->GetComponent<game::Page_ShopSAComponent>() : nullptr;
        RunFrames(1);
        return page;
    }
    // A pop-up opened by name and built.
    template <class W>
    W* Open(const char* name) {
        W* window = nullptr;
        game::OpenWindow<W>(name, "PopUp", [&window](W& w) { window = &w; });
        RunFrames(1);
        return window;
    }
    // Clicks a button the template must have (a missing one fails the test).
    static void Click(const engine::Ref<engine::Button>& b);
    static void Fire(const std::string& group, const std::string& arg = {}) {
        game::UI_Manager::GetInstance()->InvokeRefreshEvent(arg, group);
    }
    void Listen(const std::string& group) {
        if (!listener_) listener_ = engine::GameObject::Create("ShopListener");
        game::UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener_, [this, group](const std::string& p) { heard.push_back(group + ":" + p); }, group);
    }
    // An offer window opened by name on "PopUp", set up as its opener does right after creating it, and built.
    template <class W>
    W* OpenOffer(const std::function<void(W&)>& setUp = {}) {
        W* window = nullptr;
        game::OpenWindow<W>(W::kName, "PopUp", [&](W& w) {
            window = &w;
            if (setUp) setUp(w);
        });
        RunFrames(1);
        return window;
    }
    static bool IsOpenPopUp(const std::string& name) {
        return game::UI_Manager::GetInstance()->GetWindow<game::UI_WindowBase>(name, "PopUp") != nullptr;
    }
    std::size_t Pays() const { return sdk->CallCount("pay"); }
    // The payload of the last "pay" call, deciphered, with its pay id.
    PaymentItems LastPayload(int* payId = nullptr) const;
    std::vector<std::pair<std::string, std::string>> Events() const { return TrackedEvents(*sdk); }

    std::vector<std::string> heard;

private:
    engine::GameObject* listener_ = nullptr;
};

}  // namespace testsupport
