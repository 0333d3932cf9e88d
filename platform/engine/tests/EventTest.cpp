/*
 * Checks the order in which an event calls its handlers, what happens when handlers are added or
 * removed while it runs, and how subscription tokens own their handlers. A token drops its handler
 * when it is reset, reassigned or goes out of scope, and it must stay harmless once the event
 * itself is gone.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, OrderScopedTokensAndChangesDuringInvoke) {
    Event<int> ev;
    std::vector<std::string> log;
    Event<int>::Id second = 0;
    ev.Add([&](int v) { log.push_back("a" + std::to_string(v)); });
    second = ev.Add([&](int) {
        log.push_back("b");
        ev.Add([&](int) { log.push_back("late"); });  // runs from the next invoke
    });
    ev.Add([&](int) {
        log.push_back("c");
        // By now the second handler has already run in this round, so "b" is logged once and is
        // missing from the next round. That also means "late" is added a single time.
        ev.Remove(second);
    });
    {
        Subscription s = ev.Subscribe([&](int) { log.push_back("scoped"); });
        ev.Invoke(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b", "c", "scoped"}));
    log.clear();
    ev.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c", "late"}));
}

TEST(EventTest, SubscriptionOutlivesEvent) {
    Subscription s;
    {
        Event<> ev;
        s = ev.Subscribe([] {});
        // The token has to be kept in s for the handler to count; a discarded token would
        // unsubscribe at once.
        EXPECT_EQ(ev.Count(), 1u);
    }
    s.Reset();  // must not touch the dead event
    EXPECT_FALSE(s);
}

TEST(EventTest, ReplacedAndMovedSubscriptions) {
    Event<> ev;
    int first = 0;
    int second = 0;
    Subscription s = ev.Subscribe([&] { ++first; });
    s = ev.Subscribe([&] { ++second; });  // the replaced handler goes
    Subscription moved(std::move(s));
    s.Reset();  // NOLINT(bugprone-use-after-move): a moved-from token unsubscribes nothing
    ev.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(moved);
    moved.Reset();
    EXPECT_FALSE(moved);
    EXPECT_EQ(ev.Count(), 0u);
}

}  // namespace
}  // namespace engine
