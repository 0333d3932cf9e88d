/*
 * Runs the scrolling news bar frame by frame and reads its label after the steps, as the bar's
 * effect shows only in the label's text and x position. MakeLamp puts a label and a lamp on one
 * object and sets the lamp's fields before InitData hands over the lines. A later change goes into
 * the shared mData_ and takes effect through RefreshData.
 */
#include "persistence/config/HorseRaceLamp.h"
#include "platform/ui/RectTransform.h"
#include "protocol/Plane.pb.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class HorseRaceLampTest : public testsupport::EngineTest {
protected:
    HorseRaceLamp* MakeLamp(std::vector<std::string> lines, int loop) {
        auto* go = engine::GameObject::Create("Lamp", nullptr, true);
        text = go->AddComponent<engine::Text>();
        text->SetText("unchanged");
        auto* lamp = go->AddComponent<HorseRaceLamp>();
        lamp->mBeginX_ = 300;
        lamp->mEndX_ = -300;
        lamp->mSpeed_ = 6000;
        lamp->mLoop_ = loop;
        auto info = std::make_shared<HorseRaceLampInfo>();
        for (auto& l : lines) info->add_msg(l);
        lamp->InitData(info);
        return lamp;
    }
    float X() const { return text->rectTransform()->anchoredPosition().x; }
    engine::Text* text = nullptr;
};

TEST_F(HorseRaceLampTest, LinesRunInTurnEachLoopTimes) {
    MakeLamp({"one", "two", "three"}, 2);
    std::vector<std::string> runs;
    // Each run moves the label left from the begin position: a run starts where the label jumps back right.
    float last = X();
    // The first 600 units of a run take a tenth of a second at speed 6000. The frame cap ends the
    // loop if runs stop coming.
    for (int f = 0; f < 400 && runs.size() < 7; ++f) {
        RunFrames(1);
        if (X() > last) runs.push_back(text->text());
        last = X();
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"one", "one", "two", "two", "three", "three", "one"}));
}

TEST_F(HorseRaceLampTest, ARunMovesTheRightEdgeToTheEndAtItsSpeed) {
    HorseRaceLamp* lamp = MakeLamp({"a wide line of news text"}, 1);
    lamp->mSpeed_ = 100;
    lamp->mIntervalTime_ = 5;
    RunFrames(2);
    const float w = text->preferredWidth();
    // The way from 300 to -300 minus the width: a text 200 wide travels 800 units, 8 seconds at
    // speed 100. The checks sit half a second before and after that moment, well inside the
    // interval of 5.
    const double duration = (w + 300 + 300) / 100.0;
    RunSeconds(duration - 0.5);
    EXPECT_GT(X(), -300 - w);
    RunSeconds(1);
    EXPECT_EQ(X(), -300 - w);
    EXPECT_EQ(X(), std::round(X()));  // whole units
}

TEST_F(HorseRaceLampTest, NoLinesLeaveTheBarIdleAndAShorterListStartsOver) {
    HorseRaceLamp* lamp = MakeLamp({}, 1);
    RunFrames(3);
    EXPECT_EQ(text->text(), "unchanged");
    // Index 5 lies past the end of the one-line list, so the refresh has to go back to the first
    // line.
    lamp->mIndex_ = 5;
    lamp->mData_->add_msg("only");
    lamp->RefreshData();
    RunFrames(2);
    EXPECT_EQ(text->text(), "only");
}

}  // namespace
}  // namespace game
