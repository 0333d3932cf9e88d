/*
 * Checks the identity file from the inside out: first the JSON list texts that hold its maps, then
 * the object that loads, changes and stores them. The fixture writes a raw file and loads it, and
 * most storage checks build a second object on the same name, so that a value is known to have
 * passed through the file and not just through memory. The login uuid held by the object selects
 * which sync version is read or written, so the tests switch it between calls. Damaged inner texts
 * must cost only their own part of the data.
 */
#include "persistence/JsonListText.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/tests/PersistenceTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

class IdentityFileTest : public PersistenceTest {
protected:
    std::unique_ptr<UuidArchiveData> Load(const std::string& json) {
        Write("Uuid", json);
        auto u = std::make_unique<UuidArchiveData>("Uuid");
        u->Load();
        return u;
    }
};

TEST(JsonListTextTest, WritesTheThreeForms) {
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::vector<std::string>{}), "[]");
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::map<std::string, std::string>{}), "[]");
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::map<std::string, std::int32_t>{}), "[]");
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::vector<std::string>{"a", "b"}), R"([{"value":"a"},{"value":"b"}])");
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::map<std::string, std::string>{{"k", "v"}}),
              R"([{"key":"k","value":"v"}])");
    EXPECT_EQ(JsonListText::GenerateJsonStr(std::map<std::string, std::int32_t>{{"k", 3}}),
              R"([{"key":"k","value":3}])");
}

TEST(JsonListTextTest, ReadersSkipWhatIsNotTheirShape) {
    // The list starts filled to show that an empty text returns false and still clears the target.
    std::vector<std::string> list{"stale"};
    EXPECT_FALSE(JsonListText::LoadFromJsonStr("", list));
    EXPECT_TRUE(list.empty());
    // Number 1 is no object, the second entry has no "value" and the third holds a number, so only
    // "ok" remains. Skipped entries do not make the call fail.
    EXPECT_TRUE(JsonListText::LoadFromJsonStr(R"([1, {"x":"y"}, {"value": 2}, {"value":"ok"}])", list));
    EXPECT_EQ(list, std::vector<std::string>{"ok"});
    // An object root reads like an array of its member values.
    EXPECT_TRUE(JsonListText::LoadFromJsonStr(R"({"a":{"value":"x"},"b":{"value":"y"}})", list));
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));

    std::map<std::string, std::string> map;
    // The later of two equal keys wins, and an entry without a value is skipped instead of erasing
    // the key, so "k" ends as "2".
    EXPECT_TRUE(JsonListText::LoadFromJsonStr(R"([{"key":"k","value":"1"},{"key":"k","value":"2"},{"key":"k"}])", map));
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"k", "2"}}));

    std::map<std::string, std::int32_t> counters{{"keep", 1}};
    // This overload takes the map first and leaves it alone on an empty text, unlike the list
    // reader above, which clears its target.
    JsonListText::LoadFromJsonStr(counters, "");
    EXPECT_EQ(counters.size(), 1u);
    // The text "3" is not converted to a number, while 3.9 is cut to 3. "keep" disappears because
    // a text with content replaces the whole map.
    JsonListText::LoadFromJsonStr(counters, R"([{"key":"a","value":"3"},{"key":"b","value":3.9}])");
    EXPECT_EQ(counters, (std::map<std::string, std::int32_t>{{"b", 3}}));
    // Text that is not JSON throws to the caller; the counter map was emptied first.
    EXPECT_THROW(JsonListText::LoadFromJsonStr(counters, "[{"), nlohmann::json::exception);
    EXPECT_TRUE(counters.empty());
    EXPECT_THROW(JsonListText::LoadFromJsonStr("nope", list), nlohmann::json::exception);
}

TEST_F(IdentityFileTest, SyncVersionPerUuidAndTheOlderSingleVersion) {
    // An older file with only the plain version and a login uuid.
    auto u = Load(R"({"newFlag":"saved","_LoginUUID_":"user-a","_syncVersion_":12})");
    EXPECT_EQ(u->SyncVersion(), 12u);
    u->SetLoginUUID("user-b");
    EXPECT_EQ(u->SyncVersion(), 0u);  // made in memory
    // No save is called before the second object loads, so setting the version has to reach
    // storage by itself.
    u->SetSyncVersion(3);
    auto back = std::make_unique<UuidArchiveData>("Uuid");
    back->Load();
    EXPECT_EQ(back->SyncVersion(), 3u);
    // The 12 came from the plain field at the first load and was filed under user-a, so it
    // survives the version 3 stored for user-b.
    back->_LoginUUID_ = "user-a";
    EXPECT_EQ(back->SyncVersion(), 12u);
    EXPECT_EQ(back->LocalUuids(), (std::vector<std::string>{"user-a", "user-b"}));
    // Without a login uuid the plain field carries the version.
    back->_LoginUUID_.clear();
    back->SetSyncVersion(40);
    EXPECT_EQ(back->SyncVersion(), 40u);
}

TEST_F(IdentityFileTest, BindingsMatchPlatformAndOpenIdPairs) {
    auto u = Load(R"({"newFlag":"saved"})");
    u->AddMapUUid("uuid-1", "open-x", "Google");
    u->AddMapUUid("uuid-2", "open-y", "");
    EXPECT_TRUE(u->IsDirty());
    struct Case {
        const char* openId;
        const char* platform;
        const char* defaultId;
        const char* expected;  // null: a new uuid
    };
    const Case cases[] = {
        {"open-x", "GOOGLE", "device", "uuid-1"},    // platform compared in lower case
        {"open-y", "", "device", "uuid-2"},          // no platform: "anonymous"
        {"open-x", "facebook", "device", "device"},  // the same text under another platform is another account
        {"open-z", "google", "uuid-2", "uuid-2"},    // the default has no google account
        {"open-z", "google", "uuid-1", nullptr},     // the default's google account is another one
    };
    // A lookup records no binding: the fourth case answers uuid-2 for open-z, yet the fifth, with
    // the same open id and platform, still gets a new uuid.
    for (const Case& c : cases) {
        const std::string got = u->FindMappedUUid(c.openId, c.platform, c.defaultId);
        if (c.expected) {
            EXPECT_EQ(got, c.expected) << c.openId << " " << c.platform;
        } else {
            // A new uuid is random, so only its form can be checked: 32 lower case hex digits
            // without dashes.
            EXPECT_EQ(got.size(), 32u);
            EXPECT_EQ(got.find_first_not_of("0123456789abcdef"), std::string::npos);
        }
    }
    EXPECT_TRUE(u->IsBindOpenId("uuid-1"));
    EXPECT_FALSE(u->IsBindOpenId("uuid-2"));  // anonymous only
    EXPECT_FALSE(u->IsBindOpenId("nobody"));

    ASSERT_TRUE(u->SaveImmediately());
    auto back = std::make_unique<UuidArchiveData>("Uuid");
    back->Load();
    EXPECT_EQ(back->FindMappedUUid("open-x", "google", "device"), "uuid-1");
    // Once the pair is unmapped the lookup falls back to the default id, as for an account that
    // was never bound.
    back->UnmapOpenIdUUid("open-x", "google", "");
    EXPECT_EQ(back->FindMappedUUid("open-x", "google", "device"), "device");
}

TEST_F(IdentityFileTest, DamagedMapTextsReadAsEmptyAndTheFileStaysUsable) {
    // The bindings are JSON inside JSON: the outer list maps a uuid to a text that is itself a
    // list of platform and open id. One inner text is broken here, and so is the whole sync
    // version text.
    nlohmann::json outer = nlohmann::json::array();
    outer.push_back({{"key", "good-uuid"}, {"value", R"([{"key":"google","value":"open-g"}])"}});
    outer.push_back({{"key", "bad-uuid"}, {"value", "{not json"}});
    nlohmann::json file = {{"newFlag", "saved"}, {"_uuid2openIdMap_", outer.dump()}, {"_syncVersions_", "[{"}};
    engine::LogCapture capture;
    auto u = Load(file.dump());
    EXPECT_TRUE(u->IsLoad());
    EXPECT_FALSE(u->IsLoadError());
    EXPECT_EQ(u->FindMappedUUid("open-g", "google", "d"), "good-uuid");
    EXPECT_FALSE(u->IsBindOpenId("bad-uuid"));
    // The log shows just the first six characters of the uuid, and the open id must not appear in
    // it.
    EXPECT_TRUE(capture.Contains("the bindings of bad-uu\u2026 do not read", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("the sync versions do not read", engine::LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("open-g"));
    EXPECT_TRUE(Exists("Uuid.damaged"));
    u->SetSyncVersion(1);  // writes still reach storage
    EXPECT_TRUE(Read("Uuid").starts_with("aB19/"));
}

}  // namespace
}  // namespace game
