#pragma once

#include "model/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "tests/support/ScreensTest.h"
#include "tests/support/Shown.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <cstdint>
#include <string>

namespace testsupport {

// The packaged play page on the menu of a returning player, with the server clock set.
class PlayPageFixture : public ScreensTest {
protected:
    static constexpr std::int64_t kNow = 1'767'000'000;  // seconds

    void SetUp() override {
        ScreensTest::SetUp();
        game::GameProtoObjectsManager::InitWhenEngineStart();  // the game does it after its first scene
        // The menu's own page and its forced tutorials would answer the same bus groups and hold the queue.
        for (auto* page : engine::Object::FindObjectsOfType<game::Page_PlaySAComponent>())
            engine::Object::DestroyImmediate(page->gameObject());
        gm->mNotCallForceTudor_ = true;
        SetNow(kNow);
        // No equipment supply is due unless a test makes it so.
        gm->mWeaponEquipedTime_ = gm->mPurpleSupplyCheckTime_ = static_cast<std::int64_t>(kNow);
    }
    void SetNow(std::int64_t seconds) { game::ServerClock::SetNetTime(static_cast<std::uint64_t>(seconds) * 1000); }
    game::Page_PlaySAComponent* MakePage() {
        auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Play");
        if (!prefab) return nullptr;
        auto* page = engine::Object::Instantiate(prefab.get())->GetComponent<game::Page_PlaySAComponent>();
        RunFrames(1);
        return page;
    }
    static void Fire(const std::string& group, const std::string& arg = {}) {
        game::UI_Manager::GetInstance()->InvokeRefreshEvent(arg, group);
    }
};

}  // namespace testsupport
