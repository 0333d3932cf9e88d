/*
 * Pins down the behaviour of the collection classes that callers rely on, at the edges where they
 * differ from the standard containers. Each test builds its own small instance, so the tests share
 * no state and can run in any order. Within a test the order matters: later checks build on the
 * items, capacity or recency left by the earlier steps. Time for the expiring cache comes from a
 * clock the test moves itself.
 */
#include "framework/collections/FastList.h"
#include "framework/collections/FastStack.h"
#include "framework/collections/LRUCache.h"
#include "framework/collections/StringCache.h"
#include "framework/collections/TTLRUCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace game {
namespace {

TEST(FastListTest, GrowthAndReserve) {
    FastList<int> list(3, {});
    // A requested 3 becomes 8, the ninth Add doubles that to 16, and a Reserve of 20 lands on 32.
    EXPECT_EQ(list.Capacity(), 8);
    for (int i = 0; i < 9; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 16);
    FastList<int> empty;
    empty.Reserve(20, false, false);
    EXPECT_EQ(empty.Capacity(), 32);
    FastList<int> zero;
    // An assigned empty array leaves growth nothing to double, so the next Add has to start again
    // from 8.
    zero.AssignData({}, 0);
    zero.Add(1);
    EXPECT_EQ(zero.Capacity(), 8);
}

TEST(FastListTest, SearchOrdersAndRemoval) {
    FastList<int> plain;
    FastList<int> compared([](const int& a, const int& b) { return a == b; });
    for (int v : {0, 7, 2, 3, 7}) {
        plain.Add(v);
        compared.Add(v);
    }
    // The values hold 7 at positions 1 and 4. The plain list searches from the front and finds 1,
    // while a list with a comparer searches from the back and finds 4.
    EXPECT_EQ(plain.IndexOf(7), 1);
    EXPECT_EQ(compared.IndexOf(7), 4);
    // Remove takes out the match IndexOf reports, here the last 7, so the earlier one stays.
    compared.Remove(7);
    EXPECT_EQ(compared.ToArray(), (std::vector<int>{0, 7, 2, 3}));

    // RemoveAt ignores an index outside the list, unlike indexing and Insert below, which throw.
    plain.RemoveAt(plain.Count());
    plain.RemoveAt(-1);
    EXPECT_EQ(plain.Count(), 5);
    EXPECT_THROW(plain[plain.Count()], std::out_of_range);
    EXPECT_THROW(plain.Insert(6, 1), std::out_of_range);
    plain.Insert(0, 9);
    EXPECT_EQ(plain[0], 9);

    plain.FillWithEmpty(3, true, true);
    EXPECT_EQ(plain.ToArray(), (std::vector<int>{0, 0, 0}));

    int a = 1, b = 1;
    // Both targets hold 1, so a search by this comparer from the back would stop at index 1.
    FastList<int*> ptrs([](int* const& x, int* const& y) { return *x == *y; });
    ptrs.Add(&a);
    ptrs.Add(&b);
    ptrs.UseCastToObjectComparer(true);
    EXPECT_EQ(ptrs.IndexOf(&a), 0);  // identity, not the value comparer
    ptrs.Clear();
    EXPECT_EQ(ptrs.GetData()[0], nullptr);  // vacated reference slots are reset
}

TEST(FastListTest, AssignDataClampsItsCount) {
    FastList<int> list;
    // A count above the data is cut to its size and a negative one to 0. The capacity is that of
    // the data, not rounded up to 8.
    list.AssignData({1, 2, 3}, 10);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_THROW(list[3], std::out_of_range);
    list.AssignData({1, 2}, -4);
    EXPECT_EQ(list.Count(), 0);
}

TEST(FastStackTest, PopPeekAndUnsupported) {
    FastStack<std::string> stack;
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    EXPECT_THROW(stack.Peek(), std::out_of_range);
    EXPECT_THROW(stack.TrimExcess(), std::logic_error);
    stack.Push("a");
    stack.Push("b");
    EXPECT_EQ(stack.Peek(), "b");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.ToArray(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(stack.Contains("a"));
}

TEST(LRUCacheTest, EvictsTheLeastRecent) {
    int value = 0;
    LRUCache<std::string, int> cache(2, false);
    cache.Add("a", 1);
    cache.Add("b", 2);
    cache.TryGetValue("a", value);  // reads do not count without refresh
    cache.Add("c", 3);
    EXPECT_FALSE(cache.TryGetValue("a", value));
    // The earlier hit left 1 in value, so 0 shows that a miss overwrites the output.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cache.TryGetValue("b", value) && cache.TryGetValue("c", value));

    LRUCache<std::string, int> refreshing(2, true);
    refreshing.Add("a", 1);
    refreshing.Add("b", 2);
    refreshing.TryGetValue("a", value);
    // The read just before made "a" the most recent, so this Add pushes out "b".
    refreshing.Add("c", 3);
    EXPECT_TRUE(refreshing.TryGetValue("a", value));
    EXPECT_FALSE(refreshing.TryGetValue("b", value));
    EXPECT_TRUE(refreshing.IsFull());

    refreshing.Clear();
    EXPECT_TRUE(refreshing.TryAdd("x", 1) && refreshing.TryAdd("y", 2));
    EXPECT_EQ(refreshing.Count(), 2);
    EXPECT_TRUE(refreshing.TryGetValue("x", value) && refreshing.TryGetValue("y", value));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((LRUCache<int, int>(0, false)), std::invalid_argument);
}

TEST(TTLRUCacheTest, EntriesExpireByInsertionAge) {
    using namespace std::chrono;
    std::atomic<int64_t> nowMs{0};
    auto clock = [&] { return system_clock::time_point(milliseconds(nowMs.load())); };
    TTLRUCache<std::string, int> cache(4, 0, 0, 1, true, clock);
    int value = 0;
    cache.Add("old", 1);
    for (int i = 0; i < 10; ++i) {
        // The last pass reaches exactly 1000 ms and the entry must still be there; one more
        // millisecond below ends it.
        nowMs += 100;
        cache.Purge();
        EXPECT_TRUE(cache.TryGetValue("old", value)) << nowMs;  // reads keep it in front, not alive
    }
    // Added at 1000 ms, this entry is 1 ms old at the final Purge and survives it.
    cache.Add("young", 2);
    nowMs += 1;
    cache.Purge();
    EXPECT_FALSE(cache.TryGetValue("old", value));
    EXPECT_TRUE(cache.TryGetValue("young", value));
}

TEST(StringCacheTest, FormatsOnceAndKeeps) {
    StringCache<int> plain("");
    const std::string& first = plain.Get(12);
    EXPECT_EQ(first, "12");
    // Equal addresses show that the second call returns the stored string instead of formatting a
    // new one.
    EXPECT_EQ(&plain.Get(12), &first);
    StringCache<double> money("x{0:0.#}", 4);
    // 2.25 is exact in binary, so this checks that a tie rounds away from zero; rounding to even
    // would give 2.2.
    EXPECT_EQ(money.Get(2.25), "x2.3");
}

}  // namespace
}  // namespace game
