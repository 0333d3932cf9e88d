/*
 * Tests the containers behind the chat's user cards: the ordered dictionary, the LRU cache and the
 * card cache, and finally the rounding of chat time stamps. Order is mostly compared as one string
 * of joined keys, eldest first. The LRU cache is tested by small worked cases that record
 * evictions, and by random operations run side by side with a simple model.
 */
#include "online/OnlineSettings.h"
#include "online/chat/AerixChatModels.h"
#include "online/chat/LruCache.h"
#include "online/chat/OrderedDictionary.h"
#include "online/chat/SimpleUserInfoCache.h"
#include "platform/engine/Clock.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using ChatCaches = testsupport::EngineTest;
using Dict = OrderedDictionary<std::string, std::shared_ptr<int>>;
using Cache = LruCache<std::string, int>;

std::shared_ptr<int> V(int v) {
    return std::make_shared<int>(v);
}

// Joins the keys from eldest to newest. The enumerator is taken by value, so the caller's own
// keeps its position.
template <class E>
std::string Chain(E it) {
    std::string out;
    while (it.MoveNext()) out += it.Current().first;
    return out;
}

TEST_F(ChatCaches, ReadsMoveEntriesOnlyInAccessOrderAndWritesAlwaysMoveThem) {
    Dict access(true);
    for (const char* k : {"a", "b", "c"}) access.Add(k, V(1));
    std::shared_ptr<int> out;
    // The read moves a to the newest end, turning abc into bca and leaving b as the eldest.
    ASSERT_TRUE(access.TryGetValue("a", out));
    EXPECT_EQ(Chain(access.GetEnumerator()), "bca");
    EXPECT_EQ(access.Eldest().first, "b");
    EXPECT_TRUE(access.ContainsKey("b"));
    EXPECT_EQ(Chain(access.GetEnumerator()), "bca");  // ContainsKey is no access

    Dict insertion(false);
    insertion.Add("a", V(1));
    insertion.Add("b", V(2));
    EXPECT_EQ(*insertion.Get("a"), 1);
    EXPECT_EQ(Chain(insertion.GetEnumerator()), "ab");
    // Reads leave insertion order alone, but a write links the entry in again at the newest end,
    // so ab becomes ba.
    insertion.Set("a", V(3));
    EXPECT_EQ(Chain(insertion.GetEnumerator()), "ba");
    EXPECT_EQ(*insertion.Get("a"), 3);
}

TEST_F(ChatCaches, NullWritesRemoveAndMissesAndDuplicatesAreErrors) {
    Dict d(false);
    d.Add("a", V(1));
    d.Add("b", V(2));
    d.Set("a", nullptr);
    // Null for an absent key does nothing; it must not create an entry.
    d.Set("zz", nullptr);
    EXPECT_EQ(Chain(d.GetEnumerator()), "b");
    EXPECT_EQ(d.Count(), 1);
    EXPECT_THROW(d.Get("a"), std::out_of_range);
    EXPECT_THROW(d.Add("b", V(9)), std::invalid_argument);
    EXPECT_EQ(*d.Get("b"), 2);  // the refused Add changed nothing
    EXPECT_EQ(d.Count(), 1);
    EXPECT_FALSE(d.Remove("a"));

    OrderedDictionary<std::shared_ptr<int>, int> nullKeys(false);
    EXPECT_THROW(nullKeys.Set(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(nullKeys.Get(nullptr), std::invalid_argument);
}

TEST_F(ChatCaches, EnumeratorResetsToTheEldestAndSurvivesRemovingItsEntry) {
    Dict d(false);
    for (const char* k : {"a", "b", "c"}) d.Add(k, V(1));
    auto it = d.GetEnumerator();
    ASSERT_TRUE(it.MoveNext());
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current().first, "b");
    // The enumerator stands on b. The removed node keeps its link to c, so the walk continues
    // there.
    d.Remove("b");
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current().first, "c");
    it.Reset();
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current().first, "a");
    d.Clear();
    // An empty dictionary gives a default pair, whose string key is empty.
    EXPECT_EQ(d.Eldest().first, "");
    EXPECT_FALSE(d.GetEnumerator().MoveNext());
}

// Records evicted keys in order and lets a test choose the size charged for an entry. With the
// default of 1, Size equals the number of entries.
class RecordingCache : public Cache {
public:
    using Cache::Cache;
    std::vector<std::string> evicted;
    int size = 1;

protected:
    void EntryEvicted(const std::string& key, const Value&) override { evicted.push_back(key); }
    int SizeOf(const std::string&, const Value&) override { return size; }
};

TEST_F(ChatCaches, CacheEvictsTheLeastRecentlyUsedAndCountsExactly) {
    RecordingCache c(2);
    c.Put("a", V(1));
    c.Put("b", V(2));
    EXPECT_EQ(*c.Get("a"), 1);
    // The limit is 2 and a was just read, so b is the least recently used and has to go.
    c.Put("c", V(3));
    EXPECT_EQ(c.EvictionCount, 1);
    EXPECT_EQ(c.evicted, std::vector<std::string>{"b"});
    EXPECT_EQ(c.Get("b"), nullptr);
    EXPECT_EQ(c.MissCount, 1);
    EXPECT_EQ(c.Size, 2);

    // Replacing a value returns the old one and does not charge the entry twice. The put count of
    // 4 stands for a, b, c and a again.
    const auto old = c.Put("a", V(10));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(*old, 1);
    EXPECT_EQ(c.Size, 2);
    EXPECT_EQ(c.PutCount, 4);

    // A null value is refused: nothing removed, nothing charged.
    EXPECT_EQ(c.Put("a", nullptr), nullptr);
    EXPECT_EQ(c.PutCount, 4);
    EXPECT_EQ(c.Size, 2);
    EXPECT_EQ(*c[std::string("a")], 10);

    c.evicted.clear();
    c.EvictAll();
    // Eviction runs from the eldest: a was written and read after c. These two and the earlier b
    // make an eviction count of 3.
    EXPECT_EQ(c.evicted, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(c.Size, 0);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.EvictionCount, 3);
}

TEST_F(ChatCaches, NegativeSizeIsAProgramErrorAndToStringGivesTheHitRate) {
    RecordingCache c(1000);
    // With no reads yet the rate is given as 0, so the zero total must not be divided by.
    EXPECT_EQ(c.ToString(), "LruCache[maxSize=1000,hits=0,misses=0,hitRate=0]");
    c.Put("a", V(1));
    c.Get("a");
    c.Get("x");
    c.Get("y");
    // One hit in three reads is 33.3 percent, shown as a whole number.
    EXPECT_EQ(c.ToString(), "LruCache[maxSize=1000,hits=1,misses=2,hitRate=33]");
    c.size = -1;
    EXPECT_THROW(c.Put("b", V(2)), std::logic_error);
    EXPECT_EQ(c.PutCount, 2);  // counted before the size was asked
}

// A plain reference: a list newest-first and a map.
struct ReferenceLru {
    int max;
    std::list<std::pair<int, int>> items;
    int hits = 0, misses = 0, puts = 0, evictions = 0;
    // A linear search is enough here, as the list never holds more than max items after a Put.
    std::list<std::pair<int, int>>::iterator Find(int k) {
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->first == k) return it;
        return items.end();
    }
    int Get(int k) {
        auto it = Find(k);
        // -1 means "no value"; it cannot be mistaken for a stored one, since the test stores only
        // 0 to 999.
        if (it == items.end()) return ++misses, -1;
        ++hits;
        items.splice(items.begin(), items, it);
        return items.front().second;
    }
    int Put(int k, int v) {
        ++puts;
        int prev = -1;
        // The old item is erased before the new one is added, so a replacement never counts as an
        // eviction.
        if (auto it = Find(k); it != items.end()) prev = it->second, items.erase(it);
        items.emplace_front(k, v);
        while (static_cast<int>(items.size()) > max) items.pop_back(), ++evictions;
        return prev;
    }
    // Touches none of the counters: a removal is neither a miss nor an eviction.
    int Remove(int k) {
        auto it = Find(k);
        if (it == items.end()) return -1;
        const int v = it->second;
        items.erase(it);
        return v;
    }
};

TEST_F(ChatCaches, TenThousandRandomOperationsMatchAReferenceLru) {
    // Sixteen possible keys for 8 places keep hits, misses and evictions all frequent.
    LruCache<int, int> c(8);
    ReferenceLru ref{8};
    // The fixed seed gives the same sequence on each run, so the step number printed on failure
    // can be reproduced.
    std::mt19937 rng(12345);
    const auto value = [](const std::shared_ptr<int>& p) { return p ? *p : -1; };
    for (int i = 0; i < 10000; ++i) {
        const int key = static_cast<int>(rng() % 16);
        // About half the steps read, four in ten write and one in ten removes.
        const unsigned op = rng() % 10;
        if (op < 5) {
            ASSERT_EQ(value(c.Get(key)), ref.Get(key)) << i;
        } else if (op < 9) {
            const int v = static_cast<int>(rng() % 1000);
            ASSERT_EQ(value(c.Put(key, std::make_shared<int>(v))), ref.Put(key, v)) << i;
        } else {
            ASSERT_EQ(value(c.Remove(key)), ref.Remove(key)) << i;
        }
        ASSERT_EQ(c.Size, static_cast<int>(ref.items.size())) << i;
    }
    EXPECT_EQ(c.HitCount, ref.hits);
    EXPECT_EQ(c.MissCount, ref.misses);
    EXPECT_EQ(c.PutCount, ref.puts);
    EXPECT_EQ(c.EvictionCount, ref.evictions);
    EXPECT_EQ(c.CreateCount, 0);
    std::vector<int> order;
    for (auto it = c.GetEnumerator(); it.MoveNext();) order.push_back(it.Current().first);
    std::vector<int> expected;
    // The model's list is newest first while the cache enumerates eldest first, hence the reverse
    // walk.
    for (auto it = ref.items.rbegin(); it != ref.items.rend(); ++it) expected.push_back(it->first);
    EXPECT_EQ(order, expected);
}

TEST_F(ChatCaches, UserCardsDefaultFromTheIdAndAdministratorsComeFromTheSettings) {
    const std::string id36 = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto card = SimpleUserInfoCache::GetDefaultSimpleUserInfo(id36);
    EXPECT_EQ(card->uuid, id36);
    EXPECT_EQ(card->nameStr, "0123456789abcde");
    EXPECT_EQ(card->iconIndex, 0u);
    EXPECT_EQ(card->sexIndex, 2u);
    EXPECT_EQ(card->country, "WW");
    EXPECT_FALSE(card->isAdmin);
    EXPECT_EQ(SimpleUserInfoCache::GetDefaultSimpleUserInfo("abcdefghij")->nameStr, "abcdefghij");

    EXPECT_FALSE(SimpleUserInfoCache().IsAdmin(""));
    OnlineSettings settings;
    settings.chatAdminIds = {"gm1", "gm2"};
    OnlineSettings::Set(settings);
    // Built after the settings are stored, because the constructor takes its own copy of the ids
    // and does not follow later changes.
    SimpleUserInfoCache cache;
    EXPECT_TRUE(cache.IsAdmin("gm2"));
    EXPECT_FALSE(cache.IsAdmin("gm3"));
    cache.Put(card);
    // Compares pointers: the cache returns the very card that was put in, not a copy.
    EXPECT_EQ(cache.Get(id36), card);
    cache.ResetCachedSimpleUserInfo();
    EXPECT_EQ(cache.Get(id36), nullptr);
    EXPECT_EQ(cache.Cache().MaxSize, 1000);
}

TEST_F(ChatCaches, TimeStampRoundsToTheNearestSecond) {
    // 499 ms rounds down to the same second, 500 ms up to the next.
    engine::Clock::SetUtcMs(1'700'000'000'499);
    EXPECT_EQ(AerixChatUtils::GetTimeStamp(), 1'700'000'000);
    engine::Clock::SetUtcMs(1'700'000'000'500);
    EXPECT_EQ(AerixChatUtils::GetTimeStamp(), 1'700'000'001);
    AerixMqttMsg msg;
    msg.mLineNum = 3;
    const IAerixMqttMsg& asListSees = msg;
    EXPECT_EQ(asListSees.lineNum(), 3);
}

}  // namespace
}  // namespace game
