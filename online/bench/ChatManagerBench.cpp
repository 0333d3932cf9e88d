// One PvP step of a robot match: the robot's tick and the outcome rules over the two records.
#include "online/chat/AXChatManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RobotStepAndOutcome(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::AXChatManager* chat = game::AXChatManager::GetInstance();
    chat->mSelfUuid_ = [] { return std::string("self-uuid"); };
    chat->mPvpRobbotType_ = game::PvpRobbotType::eHard;
    game::PvpInfo self;
    self.mName = "Me";
    self.mCurWave_ = 18;
    self.mPlayerHp_ = 500;
    self.mMaxPlayerHp_ = 1000;
    chat->SetPvpInfo("self-uuid", self);
    chat->mIsPvpUpdate_ = false;  // the rules run in full but never end the match
    for (auto _ : state) {
        chat->GetRobbotPvpInfo();
        chat->DoPvpLogic();
        // Keeps the robot flying and level with the player so every step takes the same path.
        chat->mRobbotPvpInfo_.mPlayerHp_ = 1000;
        chat->mRobbotPvpInfo_.mCurWave_ = 18;
        chat->mPvpRobbotCurWave_ = 18;
        // A match's lists stay short (a skill a wave at most); a long run would only measure their copies.
        if (chat->mRobbotPvpInfo_.mUseAtkSkillList_.size() > 40) chat->mRobbotPvpInfo_.mUseAtkSkillList_.clear();
        if (chat->mRobbotPvpInfo_.mCurGetSkillList_.size() > 40) chat->mRobbotPvpInfo_.mCurGetSkillList_.clear();
        benchmark::DoNotOptimize(chat->mPvpPlayerInfoDic_.size());
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_RobotStepAndOutcome)->Unit(benchmark::kMicrosecond);

}  // namespace
