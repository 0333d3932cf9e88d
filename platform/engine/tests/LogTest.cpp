/*
 * Checks that captures keep lines word for word with their level, that an outer capture also sees
 * lines logged inside an inner one, and that a filtered line is not captured.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, CaptureRecordsVerbatimLinesAndHonoursFilter) {
    Log::SetConsole(false);
    LogCapture outer;
    {
        LogCapture inner;
        Debug::LogError("no receiver for \"OnPay\"");
        Log::Infof("{} + {}", 1, 2);
        EXPECT_EQ(inner.Count("no receiver"), 1u);
        EXPECT_EQ(inner.ErrorCount(), 1u);
        EXPECT_TRUE(inner.Contains("1 + 2", LogLevel::Info));
        EXPECT_FALSE(inner.Contains("1 + 2", LogLevel::Warning));
    }
    Log::SetFilter(LogLevel::Warning);
    // Below the Warning filter, so the outer count stays at two.
    Log::Info("dropped");
    Log::SetFilter(LogLevel::Debug);
    EXPECT_FALSE(outer.Contains("dropped"));
    ASSERT_EQ(outer.Entries().size(), 2u);
    EXPECT_EQ(outer.Entries()[0].text, "no receiver for \"OnPay\"");
}

}  // namespace
}  // namespace engine
