/*
 * Checks the conversion between game items and the messages that carry them, and the cipher that
 * turns a payment payload into text. Items go through the overloads of BackEnd::ConvertFrom in
 * both directions, so many tests convert one way and then back. The payload's bytes then go
 * through HTTPSendClient, which gives the same text as AesHelper would with the key of the
 * settings. Key and vector come from the fixture's set-up, and the conversions need the packaged
 * tables it loads.
 */
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "online/AesHelper.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/net/HTTPSendClient.h"
#include "online/tests/PackagedOnlineTest.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class PaymentPayloadTest : public testsupport::PackagedOnlineTest {
protected:
    // A stack of equipment as it is sent: one id and how many pieces of it.
    static EquipmentItem Wire(std::uint32_t id, std::uint32_t count) {
        EquipmentItem e;
        e.set_itemid(id);
        e.set_count(count);
        return e;
    }
    static std::shared_ptr<BaseEquipmentData> Piece(std::uint32_t id) { return BackEnd::ConvertFrom(id); }
};

TEST_F(PaymentPayloadTest, WireIdsDecodeTableRowAndLevel) {
    struct Case {
        std::uint32_t id;
        int table, row, level;
    };
    // The id is table * 1000000 + row * 1000 + level, so 3002015 is table 3, row 2, level 15.
    // Level 0 reads as level 1, which is why 3002000 goes back out as 3002001.
    for (const Case c : {Case{3002000, 3, 2, 1}, Case{3002015, 3, 2, 15}, Case{7000999, 7, 0, 999}}) {
        SCOPED_TRACE(c.id);
        const auto piece = Piece(c.id);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->mDataTypeIndex_, c.table);
        EXPECT_EQ(piece->mDataIndex_, c.row);
        EXPECT_EQ(piece->mLv_.Value(), c.level);
        EXPECT_EQ(BackEnd::ConvertFrom(piece)->itemid(), c.level == 1 ? c.id + 1 : c.id);
    }
    GoodsItem gold;
    gold.set_itemid(110004);
    gold.set_count(50);
    const auto item = BackEnd::ConvertFrom(gold);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->mItemType_(), ItemType::eGold);
    EXPECT_EQ(item->mCount_(), 50);
    GoodsItem missing;
    // An id without a row in the item table gives null, which callers must check for.
    missing.set_itemid(119999);
    EXPECT_FALSE(BackEnd::ConvertFrom(missing));
}

TEST_F(PaymentPayloadTest, EquipmentCountsMergeAndAMissingRowIsReported) {
    // A stack is unfolded into single pieces: a count of 3 gives three objects, a count of 0 gives
    // an empty list.
    EXPECT_TRUE(BackEnd::ConvertFrom(Wire(3002001, 0)).empty());
    EXPECT_EQ(BackEnd::ConvertFrom(Wire(3002001, 3)).size(), 3u);

    const auto merged =
        BackEnd::ConvertFrom(BackEnd::EquipmentList{Piece(3002001), Piece(3002001), Piece(3002002), Piece(3001001)});
    // Pieces merge only when the whole id is equal. The two 3002001 become one entry with count 2,
    // while 3002002 differs in level alone and stays apart.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].itemid(), 3002001u);
    EXPECT_EQ(merged[0].count(), 2u);
    EXPECT_EQ(merged[1].itemid(), 3002002u);
    EXPECT_EQ(merged[1].count(), 1u);

    BackEnd::Equipments list;
    *list.Add() = Wire(3999001, 1);
    *list.Add() = Wire(3002001, 2);
    // The unknown stack (table 3, row 999) is skipped, logged and sent as an analytics event. It
    // does not stop the list: the two pieces of the next stack still arrive.
    EXPECT_EQ(BackEnd::ConvertFrom(list).size(), 2u);
    EXPECT_TRUE(log.Contains(" Convert EquipmentItem result Error"));
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(std::string("EquipmentItemConvert"),
                                        std::string("EquipmentItemID,3999001,EquipmentItemCount,1")));
}

TEST_F(PaymentPayloadTest, RewardListsConvertBothWays) {
    RewardItems wire;
    wire.set_gold(100);
    wire.set_diamond(20);
    *wire.add_equipments() = Wire(3002001, 1);
    const auto rewards = BackEnd::ConvertFrom(wire);
    ASSERT_EQ(rewards.size(), 3u);
    // Diamonds come before gold here, whatever order the fields were set in.
    EXPECT_EQ(std::dynamic_pointer_cast<ItemData>(rewards[0])->mItemType_(), ItemType::eDiamond);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemData>(rewards[1])->mItemType_(), ItemType::eGold);

    auto plane = [](int row) {
        auto p = std::make_shared<PlaneItemData>();
        p->mDataIndex_ = row;
        return p;
    };
    std::uint32_t gold = 0, diamond = 0;
    BackEnd::Goods goods;
    BackEnd::Equipments equipments;
    int planeIndex = 0;
    BackEnd::ConvertFrom(BackEnd::ItemList{ItemData::CreateGoldItem(100), ItemData::CreateGoldItem(200)}, gold, diamond,
                         goods, equipments, planeIndex);
    EXPECT_EQ(gold, 300u);
    // Without a plane among the items the index is -1. It cannot be 0, since rows count from 0.
    EXPECT_EQ(planeIndex, -1);
    BackEnd::ConvertFrom(BackEnd::ItemList{plane(2), ItemData::CreateDiamondItem(5), plane(4)}, gold, diamond, goods,
                         equipments, planeIndex);
    // There is room for one plane only, so of rows 2 and 4 the later one stays.
    EXPECT_EQ(planeIndex, 4);
    EXPECT_EQ(diamond, 5u);

    BackEnd::ItemList back;
    EXPECT_TRUE(BackEnd::ConvertFrom(7, 9, goods, equipments, back));
    // Only the two currencies come back: gold, diamonds and planes went into the numbers above and
    // left nothing in goods or equipments.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemData>(back[0])->mItemType_(), ItemType::eGold);
}

TEST_F(PaymentPayloadTest, PayloadBuildersSumCurrenciesAndShiftThePackPlane) {
    const auto payload =
        BackEnd::ConstructNewPaymentItems({ItemData::CreateGoldItem(100), ItemData::CreateGoldItem(200),
                                           ItemData::CreateDiamondItem(50), Piece(3002001)});
    // Gold stacks are added up, 100 + 200 = 300, because the payload has one field for each
    // currency.
    EXPECT_EQ(payload.gold(), 300u);
    EXPECT_EQ(payload.diamond(), 50u);
    ASSERT_EQ(payload.equipments_size(), 1);
    EXPECT_EQ(payload.equipments(0).count(), 1u);
    EXPECT_EQ(payload.apiversion(), BackEnd::API_VERSION);

    KAC kac;
    kac.set_gold(10);
    EXPECT_EQ(BackEnd::ConvertFromKAC(kac).getplaneindex(), "");
    kac.set_planeindexes(7);
    // Plane indexes in the pack count from 1 and in the payload from 0, so 7 becomes "6". An unset
    // index gives an empty text and not "-1".
    EXPECT_EQ(BackEnd::ConvertFromKAC(kac).getplaneindex(), "6");
    EXPECT_EQ(BackEnd::ConvertFromKAC(kac).gold(), 10u);
}

TEST_F(PaymentPayloadTest, CipherRoundTripsWithOneTextPerPayload) {
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(300);
    const std::string bytes = payload.SerializeAsString();
    const std::string text = HTTPSendClient::UEncrypt(bytes);
    // Equal bytes must give equal text, since the vector is fixed and no random part goes in.
    EXPECT_EQ(HTTPSendClient::UEncrypt(bytes), text);
    EXPECT_EQ(HTTPSendClient::Encrypt(bytes), text);
    EXPECT_EQ(HTTPSendClient::Decrypt(text), bytes);
    EXPECT_EQ(text.size(), 4 * ((bytes.size() / 16 + 1) * 16 + 2) / 3);
    // Padding adds a whole block to empty input, and 16 bytes are 24 characters of base64.
    EXPECT_EQ(HTTPSendClient::UEncrypt("").size(), 24u);

    // Made once with: printf 'hello payload' | openssl enc -aes-256-cbc -K <hex of the key> -iv <vector> -base64
    EXPECT_EQ(AesHelper::Encrypt("hello payload", kKey), "UVp4NvG2Z+sPwT6Ai0rnCA==");
    EXPECT_EQ(AesHelper::Decrypt("b7GfSdrqnR1cMmy4e2fc6A==", kKey), "");

    // What the SDK bridge escaped on the way out reads alike.
    std::string escaped;
    // Escapes just the three base64 characters that have a meaning of their own in a web address.
    for (char c : text) escaped += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    EXPECT_EQ(HTTPSendClient::Decrypt(HTTPSendClient::UnescapeDataString(escaped)), bytes);
    // A plus stays a plus and does not turn into a space, which would damage base64. An escape cut
    // short is left as it is.
    EXPECT_EQ(HTTPSendClient::UnescapeDataString("a+b%2"), "a+b%2");
}

TEST_F(PaymentPayloadTest, DamagedTextsAndShortKeysAreErrors) {
    const std::string good = AesHelper::Encrypt("hello payload", kKey);
    // Each text fails at a different step. "QUJD", for one, is valid base64 but holds three bytes,
    // which is no whole cipher block.
    for (const std::string& bad : {std::string("not base64!"), std::string("QUJD"), std::string(""),
                                   good.substr(0, 22) + "A=" /* last block garbled */}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AesHelper::Decrypt(bad, kKey), AesHelper::Error);
    }
    // No key is told apart from a bad one: an empty text gives no value, a text that is too short
    // throws. One of 20 characters is accepted and brought to the 32 bytes that AES-256 needs.
    EXPECT_FALSE(AesHelper::Key(""));
    EXPECT_EQ(AesHelper::Key(std::string(kKey)).value(), kKey);
    EXPECT_EQ(AesHelper::Key("0123456789abcdef0123").value().size(), 32u);
    EXPECT_THROW(AesHelper::Key("short"), AesHelper::Error);
    OnlineSettings::Set({});
    // With no key in the settings the call throws, so a payload cannot go out unencrypted.
    EXPECT_THROW(HTTPSendClient::UEncrypt("x"), AesHelper::Error);
}

}  // namespace
}  // namespace game
