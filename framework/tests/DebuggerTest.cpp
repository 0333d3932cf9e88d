/*
 * Checks the text and the level that the Debugger calls leave in the log capture provided by the
 * EngineTest fixture. The first two tests run from tables: the capture is cleared, one call is
 * made, and Line reduces the capture to a single string that is compared with the expected one.
 * The last test turns Debugger's static switches and watches the number of captured lines instead.
 * Because the capture adds up across calls, the clears between steps are part of what makes the
 * checks exact.
 */
#include "framework/Debugger.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using L = Debugger::Level;
using T = Debugger::Type;

class DebuggerTest : public testsupport::EngineTest {
protected:
    // The one line the capture holds, with its level.
    std::string Line(engine::LogLevel* level = nullptr) const {
        // With no line or several, a marker such as "<2 lines>" comes back and level keeps its old
        // value, so a wrong count fails the text comparison and shows itself in the message.
        const auto entries = log.Entries();
        if (entries.size() != 1) return "<" + std::to_string(entries.size()) + " lines>";
        if (level) *level = entries.front().level;
        return entries.front().text;
    }
};

// The spacing is part of the expectation: Log puts two spaces between prefix and value,
// LogWithTypePrefix puts one, and LogFormatWithTypePrefix without extra text ends in a space.
TEST_F(DebuggerTest, EachFormWritesItsLineUnderTheSign) {
    const struct {
        const char* name;
        void (*write)();
        const char* line;
    } cases[] = {
        {"Log", [] { Debugger::Log(T::eNet, "value", "prefix"); }, "Velk.Debugger: prefix  value"},
        {"logFormat",
         [] {
             Debugger::logFormat(T::eNet, "{0} of {1}", {2, "three"});
         },
         "Velk.Debugger: 2 of three"},
        {"logFormat prefix", [] { Debugger::logFormat(T::eNet, "n={0}", "pre", {7}); }, "Velk.Debugger: pre  n=7"},
        {"LogWithTypePrefix", [] { Debugger::LogWithTypePrefix(T::eNetCheck, "up"); },
         "Velk.Debugger: eNetCheck *** up"},
        {"LogWithTypePrefix prefix", [] { Debugger::LogWithTypePrefix(T::eNormal, "v", "p"); },
         "Velk.Debugger: eNormal *** p v"},
        {"LogFormatWithTypePrefix", [] { Debugger::LogFormatWithTypePrefix(T::eNet, "x{0}", {1}); },
         "Velk.Debugger: eNet *** x1 "},
        {"LogFormatWithTypePrefix extra", [] { Debugger::LogFormatWithTypePrefix(T::eNet, "x{0}", "ex", {1}); },
         "Velk.Debugger: eNet *** ex  x1"},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.write();
        engine::LogLevel level{};
        EXPECT_EQ(Line(&level), c.line) << c.name;
        EXPECT_EQ(level, engine::LogLevel::Info) << c.name;
    }
}

// An Error line is expected at the engine's Info level and is told apart by the "VORN ERROR
// ------" text in front.
TEST_F(DebuggerTest, ALevelAppliesToItsOwnLineOnly) {
    const struct {
        L level;
        engine::LogLevel written;
        const char* prefix;
    } cases[] = {
        {L::Info, engine::LogLevel::Info, "Velk.Debugger: "},
        {L::Warning, engine::LogLevel::Warning, "Velk.Debugger: "},
        {L::Error, engine::LogLevel::Info, "VORN ERROR ------ Velk.Debugger: "},
    };
    for (const auto& c : cases) {
        log.Clear();
        Debugger::LogWithTypePrefix(c.level, T::eNet, "bad");
        engine::LogLevel level{};
        EXPECT_EQ(Line(&level), std::string(c.prefix) + "eNet *** bad");
        EXPECT_EQ(level, c.written);
        log.Clear();
        Debugger::LogWithTypePrefix(T::eNet, "plain");
        EXPECT_EQ(Line(&level), "Velk.Debugger: eNet *** plain") << "the next plain line is Info again";
        EXPECT_EQ(level, engine::LogLevel::Info);
    }
    // The plain line of the last case is still captured here and would make the count 1.
    log.Clear();
    Debugger::LogWithTypePrefix(L::Debug, T::eNet, "never");
    EXPECT_EQ(log.Entries().size(), 0u) << "Debug lines are never written";
}

TEST_F(DebuggerTest, ATypeSwitchedOffIsSilent) {
    Debugger::SetTypeShow(T::eNetCheck, false);
    Debugger::LogWithTypePrefix(T::eNetCheck, "hidden");
    Debugger::LogWithTypePrefix(T::eNet, "shown");
    EXPECT_EQ(Line(), "Velk.Debugger: eNet *** shown");
    Debugger::SetAllShow(false);
    Debugger::LogWithTypePrefix(T::eNet, "off");
    EXPECT_EQ(log.Entries().size(), 1u);
    // Everything is shown again first, so that enable alone can account for the silence that
    // follows.
    Debugger::SetAllShow(true);
    Debugger::enable = false;
    Debugger::LogWithTypePrefix(T::eNet, "disabled");
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace game
