/*
 * Pins down the shape of the three protobuf schemas through their runtime descriptors, with no
 * message data involved. The expected message names stand in fixed arrays, and the tests compare
 * them with the files position by position, then check sizes, JSON names, field types and reserved
 * numbers. Descriptors are compared by address in several places, which works because the
 * generated pool holds one object per type. An intended schema change has to be followed here in
 * the arrays, the positions and the sizes.
 */
#include "protocol/Protocol.h"
#include "protocol/SchemaReflection.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace game {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;

// Message order of each file; a message's descriptor is found by its position, so the order is part of the format.
constexpr std::array<std::string_view, 6> kGameOrder = {
    "TaskInfo", "DailyTaskStatus", "ActivityLevelInfo", "ActivityLevelStatus", "BountyMissionRuntimeInfo", "UD",
};

// clang-format off
constexpr std::array<std::string_view, 156> kPlaneOrder = {
    "ReqBase", "RespBase", "AssetBundleItem", "GoodsItem", "EquipmentItem", "EquipedEQ", "EquipmentPackage",
    "GoodsPackage", "Talent", "Stage", "LuckyChest", "DynamicOffer", "EpicLotto", "Christmas", "SpringFestival",
    "NewcomerTask", "TotalPay", "LuckyEpicBox", "BattlePass", "LuckChestConfig", "LuckChestData", "BattlePassConfig",
    "BattlePassData", "GemWheelConfig", "GemWheelData", "Person", "RewardItems", "Notice", "Email", "Activity",
    "Syncdata", "PaymentItems", "GemWheel", "CustomGift", "WeekTaskInfos", "HorseRaceLampInfo", "RespHorseRaceLamp",
    "ReqHorseRaceLamp", "FbInformation", "ThirdPartyId", "ReqLogin", "RespLogin", "ReqResetUserData",
    "RespResetUserData", "ReqUpLoad", "RespUpLoad", "ReqBuyItem", "RespBuyItem", "ReqBuyGold", "RespBuyGold",
    "ReqBuyBox", "RespBuyBox", "ReqEquipmentUpgrade", "RespEquipmentUpgrade", "ReqEquipmentUpgrade2",
    "RespEquipmentUpgrade2", "EquipmentCompositeGroup", "ReqEquipmentComposite", "RespEquipmentComposite",
    "ReqEquipmentDecompose", "RespEquipmentDecompose", "ReqTalentUpgrade", "RespTalentUpgrade", "ReqTurnTable",
    "RespTurnTable", "ReqStageWaveReward", "RespStageWaveReward", "ReqAllAchivedStageWaveReward",
    "RespAllAchivedStageWaveReward", "ReqSync", "RespSync", "ReqBuyRevive", "RespBuyRevive", "ReqBuyStamina",
    "RespBuyStamina", "ReqBuyBattlePass", "RespBuyBattlePass", "ReqGetBattlePassReward", "RespGetbattlepassReward",
    "ReqEnterActivity", "RespEnterActivity", "ReqBuyActivityEnterNumber", "RespBuyActivityEnterNumber",
    "ReqGetEmailReward", "RespGetEmailReward", "ReqExchangeCDKey", "RespExchangeCDKey", "KAC", "PaymentKAC",
    "DailyGifts", "ReqGetDailyTaskReward", "RespGetDailyTaskReward", "ReqGetDailyTaskReward2",
    "RespGetDailyTaskReward2", "ReqGetDailyTaskReward3", "RespGetDailyTaskReward3", "ReqGetDailyAdReward",
    "RespGetDailyAdReward", "ReqGetOfflineReward", "RespGetOfflineReward", "ReqBuyPlane", "RespBuyPlane",
    "ReqGetServerTime", "RespGetServerTime", "ReqFeedback", "RespFeedback", "ReqAssetbundles", "RespAssetbundles",
    "ReqGetSignReward", "RespGetSignReward", "ReqGetAppLastVersion", "RespGetAppLastVersion", "ReqGetLoginGift",
    "RespGetLoginGift", "ReqUpgradePlane", "RespUpgradePlane", "ReqUpgradePlane2", "RespUpgradePlane2",
    "ReqCommitRankingList", "RespCommitRankingList", "RankingListSimpleShowData", "ReqGetRankingList",
    "RespGetRankingList", "ReqPlayerInfo", "RespPlayerInfo", "ReqCommitPlayerInfo", "RespCommitPlayerInfo",
    "ReqCheckPlayerName", "RespCheckPlayerName", "ReqSelfRankInfo", "RespSelfRankInfo", "ReqCommitLuckyIndex",
    "RespCommitLuckyIndex", "ReqGetLuckyRewards", "RespGetLuckyRewards", "ReqGemWheelInfo", "RespGemWheelInfo",
    "ReqLogErr", "ReqExpeditionModeData", "ReqExpeditionModeDataArray", "ExpeditionBattleData", "AllSweepData",
    "ReqGetEmailList", "RespGetEmailList", "ReqSetRedEnvelope", "RespSetRedEnvelope", "ReqGetRedEnvelope",
    "RespGetRedEnvelope", "RedEnvelopeInfo", "RedEnvelopePlayerInfo", "ReqGetTimedRefreshDatas",
    "RespGetTimedRefreshDatas", "ReqVerificationDiamond", "RespVerificationDiamond", "ReqTranslate", "RespTranslate",
};
// clang-format on

constexpr std::array<std::string_view, 4> kChatOrder = {"AdminList", "ReqSimplePlayerInfo", "RespSimplePlayerInfo",
                                                        "SimplePlayerInfo"};

// Compares a file's top-level messages with the expected names. N is taken from the array, so the
// expected count and the names cannot drift apart.
template <std::size_t N>
void ExpectOrder(const FileDescriptor* file, const std::array<std::string_view, N>& order) {
    // Guards the indexing below. ASSERT leaves only this helper, so the caller still goes on to
    // the other files.
    ASSERT_EQ(file->message_type_count(), static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        // A message inserted in the middle shows up already in the count above; a swap of two
        // messages shows up here as two wrong positions.
        EXPECT_EQ(file->message_type(static_cast<int>(i))->name(), order[i]) << "position " << i;
    }
}

// Turns the descriptor back into its proto form and measures that in binary. CopyTo leaves out
// JSON names and source comments, so neither affects the size.
std::size_t SerializedSize(const FileDescriptor* file) {
    FileDescriptorProto proto;
    file->CopyTo(&proto);
    return proto.ByteSizeLong();
}

TEST(SchemaDescriptorTest, FilesHoldTheirMessagesInOrder) {
    // The registered names carry no folder, although the generated headers are included from
    // protocol/.
    EXPECT_EQ(GameReflection::Descriptor()->name(), "Game.proto");
    EXPECT_EQ(PlaneReflection::Descriptor()->name(), "Plane.proto");
    EXPECT_EQ(AerixChatReflection::Descriptor()->name(), "AerixChat.proto");
    ExpectOrder(GameReflection::Descriptor(), kGameOrder);
    ExpectOrder(PlaneReflection::Descriptor(), kPlaneOrder);
    ExpectOrder(AerixChatReflection::Descriptor(), kChatOrder);

    // Positions count from 0, so 5 is the last of the 6 messages in Game.proto, and 155 below is
    // the last of the 156 in Plane.proto.
    EXPECT_EQ(UD::descriptor(), GameReflection::Descriptor()->message_type(5));
    EXPECT_EQ(RespTranslate::descriptor(), PlaneReflection::Descriptor()->message_type(155));
    // Spot checks in the middle of the file, made from the generated class instead of the name
    // array: PaymentItems comes right after Syncdata, which is at 30.
    EXPECT_EQ(PaymentItems::descriptor()->index(), 31);
    EXPECT_EQ(RespGetbattlepassReward::descriptor()->index(), 78);
    // The full name joins the package and the message name with dots, whereas the C++ class sits
    // in nested namespaces.
    EXPECT_EQ(com::velkmobile::chat::entity::SimplePlayerInfo::descriptor()->full_name(),
              "com.velkmobile.chat.entity.SimplePlayerInfo");
}

// The sizes act as a coarse fingerprint. Adding a field or changing the length of a name alters
// them, while replacing a name by another of equal length does not, so the order and type tests
// are still needed.
TEST(SchemaDescriptorTest, SerializedDescriptorsHaveTheirFixedSizes) {
    EXPECT_EQ(SerializedSize(GameReflection::Descriptor()), 2126u);
    EXPECT_EQ(SerializedSize(PlaneReflection::Descriptor()), 21038u);
}

// With no package, the generated classes are global. With no imports, every message type that a
// field uses must be declared in the same file.
TEST(SchemaDescriptorTest, SchemaFilesAreBareProto3) {
    for (const FileDescriptor* file : {GameReflection::Descriptor(), PlaneReflection::Descriptor()}) {
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
        EXPECT_EQ(file->package(), "");
        EXPECT_EQ(file->dependency_count(), 0);
        EXPECT_EQ(file->enum_type_count(), 0);
        EXPECT_EQ(file->service_count(), 0);
    }
    // The chat file is outside the loop because it does have a package.
    EXPECT_EQ(AerixChatReflection::Descriptor()->package(), "com.velkmobile.chat.entity");
}

// Protobuf derives a default JSON name by dropping underscores and capitalising the letter after
// each one. A name without underscores stays as it is, capitals included, so "KACs" remains
// "KACs". A new field with an underscore and no JSON name of its own would reach the last branch
// and fail there.
TEST(SchemaDescriptorTest, JsonNamesAreTheFieldNamesButTwo) {
    int renamed = 0;
    for (const FileDescriptor* file :
         {GameReflection::Descriptor(), PlaneReflection::Descriptor(), AerixChatReflection::Descriptor()}) {
        for (int m = 0; m < file->message_type_count(); ++m) {
            const Descriptor* message = file->message_type(m);
            for (int f = 0; f < message->field_count(); ++f) {
                const auto* field = message->field(f);
                if (field->name() == "so_hash") {
                    EXPECT_EQ(field->json_name(), "soHash") << message->name();
                    ++renamed;
                } else if (field->name() == "EndlessTutorValue_") {
                    EXPECT_EQ(field->json_name(), "EndlessTutorValue") << message->name();
                    ++renamed;
                } else {
                    EXPECT_EQ(field->json_name(), field->name()) << message->name() << "." << field->name();
                }
            }
        }
    }
    // Also proves that both special branches were reached; if one of these fields were renamed,
    // its branch would silently stop running.
    EXPECT_EQ(renamed, 3);  // ReqLogin.so_hash, ReqResetUserData.so_hash, UD.EndlessTutorValue_
}

// Fields are looked up by their schema spelling, case included, and not by the lower-case accessor
// name. Comparing descriptor addresses proves it is the very same type, not just one with an equal
// name.
TEST(SchemaDescriptorTest, MessageFieldsResolveWithinTheirFile) {
    EXPECT_EQ(DailyTaskStatus::descriptor()->FindFieldByName("tasks")->message_type(), TaskInfo::descriptor());
    // Three separate fields of UD share one message type, so a change to ActivityLevelStatus
    // affects all of them.
    for (const char* name :
         {"ActivityLevelStatus", "VipActivityEnterTimes", "DistinguishedMonthCardActivityBuyEnterTimes"}) {
        EXPECT_EQ(UD::descriptor()->FindFieldByName(name)->message_type(), ActivityLevelStatus::descriptor()) << name;
    }
    EXPECT_EQ(Syncdata::descriptor()->FindFieldByName("KACs")->message_type(), PaymentKAC::descriptor());
}

TEST(SchemaDescriptorTest, OnlyRespGetEmailRewardReservesANumber) {
    const Descriptor* reply = RespGetEmailReward::descriptor();
    // Has to hold before range 0 may be read below.
    ASSERT_EQ(reply->reserved_range_count(), 1);
    EXPECT_EQ(reply->reserved_range(0)->start, 2);
    // The end of a reserved range is exclusive, so start 2 and end 3 reserve the single number 2.
    EXPECT_EQ(reply->reserved_range(0)->end, 3);
    const FileDescriptor* plane = PlaneReflection::Descriptor();
    for (int m = 0; m < plane->message_type_count(); ++m) {
        // Skips the one message checked above; comparing pointers is enough because a type has a
        // single descriptor.
        if (plane->message_type(m) == reply) continue;
        EXPECT_EQ(plane->message_type(m)->reserved_range_count(), 0) << plane->message_type(m)->name();
    }
}

// Repeated calls, and different messages of one file, must lead to the same FileDescriptor. The
// address comparisons in the tests above rely on this.
TEST(SchemaDescriptorTest, DescriptorsAreSharedObjects) {
    EXPECT_EQ(GameReflection::Descriptor(), GameReflection::Descriptor());
    EXPECT_EQ(TaskInfo::descriptor()->file(), UD::descriptor()->file());
    EXPECT_EQ(Person::descriptor()->file(), PlaneReflection::Descriptor());
    // Guards against two accessors answering the same file, which the equalities above would not
    // notice.
    EXPECT_NE(GameReflection::Descriptor(), PlaneReflection::Descriptor());
}

}  // namespace
}  // namespace game
