// The packaged main road, seeded, then a second process start on its save: every save section the restart reads
// writes itself back to the text the first run left in the file.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "persistence/ArchiveData.h"
#include "persistence/SectionRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Texts = std::map<std::string, std::string>;

// Every filled section that keeps a text, as the full save writes it from the model now.
// The battle under way is written by the controller as the battle goes, never by the full save: only read here.
bool WrittenInBattle(std::string_view id) {
    return id == "_mBattleData_" || id == "_mBattleDetailData_";
}

Texts WrittenSections(game::GameManager& gm) {
    Texts texts;
    const game::SaveOwners owners{gm, *gm.GetRunningData()};
    const auto& registry = game::SectionRegistry::Instance();
    game::ArchiveData written("Default");
    for (const auto& slot : game::SectionRegistry::Slots()) {
        const auto field = game::ArchiveData::FindTextField(slot.id);
        if (!field || !registry.IsFilled(slot.id) || WrittenInBattle(slot.id)) continue;
        if (!registry.Save(slot.id, owners, written, true, true)) ADD_FAILURE() << slot.id << " does not write";
        texts[std::string(slot.id)] = written.*field;
    }
    return texts;
}

class RoadRestartSectionsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // One process start, stepped until the script quits or `stop` holds; `stop` sees the controller every frame.
    static void Boot(bool playRoad, const std::function<bool(game::GameManager*)>& stop) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::StartInProcess(playRoad, road));
        for (int f = 0; f < 60 * 300 && !engine::Application::IsQuitRequested(); ++f) {
            engine::Runtime::Step(1.0 / 60.0);
            road.Observe();
            if (stop && stop(game::LiveGameManager())) break;
        }
    }
};

TEST_F(RoadRestartSectionsTest, EverySectionReadsBackAsTheRoadLeftIt) {
    testsupport::TempPersistentRoot data;
    Texts left;
    Boot(true, {});
    game::GameManager* gm = game::LiveGameManager();
    ASSERT_TRUE(gm && gm->mArchiveData_);
    EXPECT_EQ(gm->GetRunningData()->mAchieveStage_, 1) << "the road cleared stage 1";
    gm->SaveArchiveData(true);
    ASSERT_TRUE(gm->mArchiveData_->SaveIfDirty());
    for (const auto& slot : game::SectionRegistry::Slots())
        if (const auto field = game::ArchiveData::FindTextField(slot.id))
            if (game::SectionRegistry::Instance().IsFilled(slot.id) && !WrittenInBattle(slot.id))
                left[std::string(slot.id)] = (*gm->mArchiveData_).*field;
    engine::Runtime::Quit();
    ASSERT_GT(left.size(), 20u);

    // The restart is looked at the frame its save has loaded, before the start-up's daily steps change anything.
    Texts read;
    Boot(false, [&](game::GameManager* c) {
        if (!c || !c->ArchiveIsLoad()) return false;
        read = WrittenSections(*c);
        return true;
    });
    engine::Runtime::Quit();
    ASSERT_EQ(read.size(), left.size());
    int compared = 0;
    for (auto [id, text] : left) {
        // A section the road never wrote reads as its defaults.
        if (text.empty()) continue;
        EXPECT_EQ(read[id], text) << id;
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
