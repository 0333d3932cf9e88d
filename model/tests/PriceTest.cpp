/*
 * Checks how price texts are rewritten, how store products get their prices from the table and
 * then from the store, and how amounts become whole cents. The product tests share a fixture whose
 * data source returns the text in store and counts its calls in asked, so a test changes the
 * answer by assigning store and sees from asked whether the model came back for it.
 * InitChargePointInfos has to run first, since ParsePaymentData updates the products that it made.
 */
#include "model/records/Cents.h"
#include "model/records/ChargePointInfo.h"
#include "model/tests/ModelTest.h"
#include "ui/links/IGameRunningData.h"

#include <limits>

namespace game::modeltest {
namespace {

// The number is replaced together with its separators, and the symbol stays in front or behind
// with its spacing. A text without a symbol, without a number, or with something on both sides of
// the number comes back unchanged.
TEST(PriceTextTest, ThePriceIsReplacedAndTheSymbolKeptOnItsSide) {
    struct Case {
        const char* text;
        const char* price;
        const char* expected;
    };
    // A plain space and a no-break space both count as grouping: 1 299,00 is one number, not a 1
    // followed by a rest.
    for (const Case c : {Case{"$4.99", "10", "$10"}, Case{"US$4.99", "10", "US$10"}, Case{"4,99 €", "7", "7 €"},
                         Case{"1 299,00 ₽", "2000", "2000 ₽"}, Case{"1\u00a0299,00 ₽", "2000", "2000 ₽"},
                         Case{"₩1,200", "2400", "₩2400"}, Case{"499", "10", "499"}, Case{"", "10", ""},
                         Case{"$", "10", "$"}, Case{"$4.99 off", "10", "$4.99 off"}}) {
        EXPECT_EQ(GameRunningData::ReplacePrice2(c.text, c.price), c.expected) << c.text;
    }
}

// Store products: row 1 (the gold supply, pay id 101) at $0.99, row 7 (pay id 107) at $4.99 with a discount of 50,
// rows 8 and 9 (pay ids 108, 109) with discounts of 0 and 100.
class StoreProductsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        kesh.Put(11, 5, "I5");
        vorn.Put(11, 5, "I5");
        const std::tuple<int, const char*, const char*> rows[] = {
            {1, "0", "0.99"}, {7, "50", "4.99"}, {8, "0", "4.99"}, {9, "100", "4.99"}};
        for (int row = 0; row < 10; ++row) vorn.Put(49, row, "C" + std::to_string(row));  // a price is never blank
        // Puts the four products over the bare rows: the pay id is 100 plus the row, and the link
        // grants 60 of item I5.
        for (const auto& [row, ratio, price] : rows)
            vorn.Put(49, row, "C" + std::to_string(row),
                     {{0, std::to_string(100 + row)}, {2, "Name"}, {3, ratio}, {4, price}}, {"Item/I5|60"});
        Load(kesh, vorn);
        // The function reads store when it is called, so a test can change the answer after the
        // set-up.
        GameRunningData::SetPaymentDataSource([this] {
            ++asked;
            return store;
        });
        Listen({"NimboSdk_RefreshChargePriceInfo"});
    }
    // Uses at, so an unknown pay id ends the test instead of adding an empty product.
    ChargePointInfo& Product(int payId) { return *model->GetChargePointInfos().at(payId); }

    std::string store = "{}";
    int asked = 0;
};

TEST_F(StoreProductsTest, TheTableGivesDollarPricesAndTheUndiscountedOneWithinADiscountOf1To99) {
    model->InitChargePointInfos();
    EXPECT_EQ(Product(107).price_real, "$4.99");
    // Half off means 4.99 / (1 - 0.5) = 9.98, which is shown as $9.99.
    EXPECT_EQ(Product(107).price_origin, "$9.99");
    EXPECT_EQ(Product(108).price_origin, "");
    EXPECT_EQ(Product(109).price_origin, "");  // a discount of 100 would divide by zero
    EXPECT_FLOAT_EQ(Product(107).usd, 4.99f);
    EXPECT_EQ(Product(107).usd_cents, 499);
    EXPECT_EQ(Product(107).price_cents, 499);
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(Product(107).rewards.size(), 1u);
    EXPECT_EQ(Product(107).rewards[0]->mCount_(), 60);
    EXPECT_EQ(model->GetChargeInfoTypeFromPayId(107), 7);
    // An unknown pay id gives -1, and so does a type without a product in the other direction, as
    // for type 2 below.
    EXPECT_EQ(model->GetChargeInfoTypeFromPayId(55), -1);
    EXPECT_EQ(game::RunningData().GetChargeInfoTypeFromPayId(107), 7) << "the ui layer's link answers the same";
    EXPECT_EQ(game::RunningData().GetChargeInfoTypeFromPayId(55), -1);
    EXPECT_EQ(model->GetPayIdFromChargeInfoByType(9), 109);
    EXPECT_EQ(model->GetPayIdFromChargeInfoByType(2), -1);
    model->InitStageLimitBuyGiftData();
    ASSERT_EQ(model->GetStageLimitBuyGifts().size(), 3u);  // types 7 to 13 that have a product, in order
    EXPECT_EQ(model->GetStageLimitBuyGifts()[2]->index, 9);
    EXPECT_FALSE(model->mGotPaymentDataTag_);  // the store answered no product
    EXPECT_TRUE(events.empty());
}

TEST_F(StoreProductsTest, TheStoresPricesAreTakenOverOnceUnlessForced) {
    model->InitChargePointInfos();
    // The amount may come as a number or as text. A key that is no number and a pay id without a
    // product are passed over without harm to the other entries.
    store = R"({"107": {"price": "US$4.99", "price_amount": 4.99, "usd": 4.99},
                "101": {"price": "0,99 €", "price_amount": "0.99", "usd": 0.99},
                "abc": {"price": "x"}, "55": {"price": "y"}})";
    model->ParsePaymentData(false);
    EXPECT_EQ(Product(107).price_real, "US$4.99");
    // The store's undiscounted price is a whole number: 9.98 becomes 10, with the store's own
    // symbol in front.
    EXPECT_EQ(Product(107).price_origin, "US$10");
    EXPECT_TRUE(model->mNeedParseFloatPriceTag);
    EXPECT_TRUE(model->mGotPaymentDataTag_);
    EXPECT_EQ(events.size(), 1u);
    // The answer held a price with a decimal comma, and the point of 1.50 is written as a comma
    // too.
    EXPECT_EQ(model->ReplacePrice("0,99 €", "1.50"), "1,50 €");
    EXPECT_EQ(Product(101).price_cents, 99);
    EXPECT_EQ(Product(107).usd_cents, 499);

    store = R"({"107": {"price": "4,99 €", "price_amount": 4.99, "usd": 4.99}})";
    const int before = asked;
    model->ParsePaymentData(false);
    // Once prices have been taken, an unforced call does not even ask the store.
    EXPECT_EQ(asked, before);
    EXPECT_EQ(Product(107).price_real, "US$4.99");
    model->mChargePointInfos_.at(107)->priceRatio = 20;
    model->ParsePaymentData(true);
    // 4.99 / (1 - 0.2) is about 6.24 and gives 7, so the price is rounded up, not to the nearest.
    EXPECT_EQ(Product(107).price_origin, "7 €");
}

TEST_F(StoreProductsTest, ABadStoreAnswerIsLoggedAndTheProductsBeforeItKeepTheirPrices) {
    model->InitChargePointInfos();
    // No JSON, an array instead of an object, a broken entry after a good one, and an entry
    // without its price.
    for (const char* bad : {"not json", R"([1, 2])", R"({"107": {"price": "$5.49", "price_amount": 5.49}, "108": 3})",
                            R"({"107": {"price_amount": 1}})"}) {
        store = bad;
        // Cleared for each answer, so that an earlier error cannot satisfy the check.
        log.Clear();
        model->ParsePaymentData(true);
        EXPECT_TRUE(log.Contains("parsePaymentData Error:")) << bad;
    }
    // Product 107 took its price from the third answer before the entry for 108 failed, and the
    // fourth answer, which has no price, left it alone.
    EXPECT_EQ(Product(107).price_real, "$5.49");
    EXPECT_EQ(Product(108).price_real, "$4.99");
}

TEST(CentsTest, AmountsRoundHalfAwayFromZeroAndPrintShortest) {
    struct Case {
        double amount;
        std::int64_t cents;
        const char* text;
    };
    // 0.125 is exact in binary, so it is a true tie at 12.5 cents. The float 4.99 lies slightly
    // below 4.99 and still has to give 499.
    for (const Case& c : {Case{4.99, 499, "4.99"},
                          {static_cast<double>(4.99f), 499, "4.99"},
                          {19.9, 1990, "19.9"},
                          {0.125, 13, "0.13"},
                          {-0.125, -13, "-0.13"},
                          {3, 300, "3"},
                          {29 * 0.99, 2871, "28.71"}}) {
        EXPECT_EQ(Cents::Of(c.amount), c.cents) << c.amount;
        EXPECT_EQ(Cents::Text(c.cents), c.text) << c.amount;
        // The printed text must read back to the same cents, even where trailing zeros are left
        // out, as in 19.9 for 1990.
        EXPECT_EQ(Cents::OfText(c.text), c.cents) << c.text;
    }
    // Not a number, an amount too large for the cents, and unreadable text all give 0.
    EXPECT_EQ(Cents::Of(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Cents::Of(1e300), 0);
    EXPECT_EQ(Cents::OfText("x"), 0);
}

}  // namespace
}  // namespace game::modeltest
