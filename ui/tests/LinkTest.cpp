#include "platform/engine/Log.h"
#include "ui/links/Link.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct IAnswer {
    virtual ~IAnswer() = default;
    virtual int Value() const = 0;
};
struct Answer : IAnswer {
    explicit Answer(int v) : v_(v) {}
    int Value() const override { return v_; }
    int v_;
};
using L = game::Link<IAnswer>;

// The newest live binding answers; when it goes the one before answers again, whatever order they go in, and a
// moved binding keeps its place.
TEST(LinkTest, TheNewestLiveBindingAnswersAndTheOneBeforeComesBack) {
    Answer game(1), first(2), second(3);
    auto gameBinding = L::Bind(game);
    {
        auto a = L::Bind(first);
        auto b = L::Bind(second);
        EXPECT_EQ(L::Get().Value(), 3);
        a.Release();
        EXPECT_EQ(L::Get().Value(), 3) << "an older binding going leaves the newest";
        L::Binding moved = std::move(b);
        EXPECT_EQ(L::Get().Value(), 3);
        moved.Release();
        EXPECT_EQ(L::Get().Value(), 1);
    }
    EXPECT_EQ(L::Find(), &game);
    gameBinding.Release();
    EXPECT_EQ(L::Find(), nullptr);
}

// Nothing bound and nothing to make it: one error line and an exception, never a made-up answer.
TEST(LinkTest, NothingBoundIsAWiringFault) {
    engine::LogCapture log;
    EXPECT_THROW(L::Get(), game::UnboundLinkError);
    EXPECT_EQ(log.Count("nothing bound", engine::LogLevel::Error), 1u) << log.Text();
    static Answer made(7);
    L::InstallMaker([]() -> IAnswer* { return &made; });
    EXPECT_EQ(L::Get().Value(), 7);
    L::InstallMaker(nullptr);
}

}  // namespace
