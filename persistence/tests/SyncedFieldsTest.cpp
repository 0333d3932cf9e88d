/*
 * Checks the tables that tie synced snapshot fields to the save. Each row is changed alone,
 * written to a message and read back, and the value is compared through the save key of the same
 * name, so a row wired to the wrong field or message place fails.
 */
#include "persistence/SyncedFields.h"
#include "persistence/sections/EventSections.h"
#include "persistence/sections/OtherInfo2Section.h"
#include "persistence/sections/OtherInfoSection.h"
#include "persistence/tests/SaveTest.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

class SyncedFieldsTest : public SaveTest {
protected:
    // Searches the four key tables in turn and returns the first match, or null. The pointer
    // refers to the entry in the table itself.
    const SectionKey* SaveKey(std::string_view key) const {
        for (const KeyTable* table : {&OtherInfoSection::Keys(), &OtherInfo2Section::Keys(),
                                      &EventSections::LevelFundKeys(), &EventSections::GrandTotalKeys()})
            for (const SectionKey& k : *table)
                if (k.key == key) return &k;
        return nullptr;
    }

    // Each field, moved off its value, reaches the message in a place of its own, comes back from it unchanged,
    // and is the field the save keeps under the row's key.
    template <class Msg>
    void RoundTrip(std::span<const SyncedField<Msg>> fields) {
        std::set<std::string> written;
        // Reading an empty message puts every field of the table at its default. Each pass ends
        // the same way, so one field at a time differs.
        ReadSynced(fields, *gm, Msg{});
        for (const auto& f : fields) {
            SCOPED_TRACE(std::string(f.key));
            const SectionKey* saved = SaveKey(f.key);
            // A missing key ends this RoundTrip only; the test goes on with the next table.
            ASSERT_NE(saved, nullptr) << "no save key of that name";
            const auto before = saved->get(Owners());
            Msg base;
            WriteSynced(fields, *gm, base);
            f.nudge(*gm);
            const auto nudged = saved->get(Owners());
            EXPECT_NE(nudged, before) << "the save key holds another field";
            Msg out;
            WriteSynced(fields, *gm, out);
            EXPECT_NE(out.SerializeAsString(), base.SerializeAsString()) << "the field does not reach the message";
            // With the other fields at their defaults, two rows that write to the same place could
            // give equal bytes, which the set refuses.
            EXPECT_TRUE(written.insert(out.SerializeAsString()).second) << "the field shares its place";

            // The reset comes first because the controller still holds the nudged value; without
            // it a read that does nothing would pass.
            ReadSynced(fields, *gm, Msg{});
            ReadSynced(fields, *gm, out);
            EXPECT_EQ(saved->get(Owners()), nudged) << "the field does not come back";
            Msg again;
            WriteSynced(fields, *gm, again);
            EXPECT_EQ(again.SerializeAsString(), out.SerializeAsString());
            ReadSynced(fields, *gm, Msg{});
        }
    }
};

TEST_F(SyncedFieldsTest, EverySnapshotFlagGoesOutAndComesBackAsTheSaveKeepsIt) {
    RoundTrip(SyncedPersonFields());
    RoundTrip(SyncedUdFields());
}

}  // namespace
}  // namespace game
