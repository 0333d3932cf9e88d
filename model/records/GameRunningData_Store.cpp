// The store's real-money products: their records by pay id, the lookups by product type, the stage gift packs,
// the take-over of the store's local prices and the price-text rewriting.
#include "framework/sdk/NimboJson.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/records/Cents.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace game {

namespace {

constexpr int kSupplyGold = 1;    // ChargeType eSupplyGold
constexpr int kSpecialGift = 25;  // ChargeType eSpecialGift
constexpr int kFirstStageGift = 7;
constexpr int kLastStageGift = 13;

// A static inside the function is built on first use, so the source can be set at any point of
// start-up. The setter and the reader share this one object.
std::function<std::string()>& PaymentDataSource() {
    static std::function<std::string()> source;
    return source;
}

// An installed source takes precedence over the SDK; setting an empty function brings the SDK
// back.
std::string StorePaymentDatas() {
    const auto& source = PaymentDataSource();
    return source ? source() : NimboSdk::Instance().GetPaymentDatas();
}

std::optional<int> WholeKey(std::string_view key) {
    int value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key has to be digits, with an optional minus: "12" gives 12, while "12a" and an
    // empty key give nothing.
    if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
    return value;
}

// A number, or a text that reads as one.
std::optional<float> NumberOf(const NimboJson::Node* node) {
    if (!node) return std::nullopt;
    if (node->is_number()) return static_cast<float>(node->get<double>());
    if (!node->is_string()) return std::nullopt;
    const std::string& text = node->get_ref<const std::string&>();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters, so "4.99" is read but "4,99" and "4.99 USD" are not. The finite
    // test is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

void GameRunningData::SetPaymentDataSource(std::function<std::string()> source) {
    PaymentDataSource() = std::move(source);
}

void GameRunningData::InitChargePointInfos() {
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_PayID);
    for (int r = 0; r < rows; ++r) {
        auto info = std::make_shared<ChargePointInfo>();
        info->Init(r);
        // std::move is only a cast here, so payID is still readable as the key; the pointer moves
        // when the assignment runs. A later row with the same pay id replaces the earlier one.
        mChargePointInfos_[info->payID] = std::move(info);
    }
    // Comes last because the store prices are written into the records created above.
    ParsePaymentData(false);
}

// Needs the charge records loaded. Types 7 to 13 are added in ascending order and missing ones are
// skipped. The list shares the records, so later price updates show up in it.
void GameRunningData::InitStageLimitBuyGiftData() {
    mStageLimitBuyGiftList_.clear();
    for (int type = kFirstStageGift; type <= kLastStageGift; ++type)
        if (auto info = GetChargeInfoByType(type)) mStageLimitBuyGiftList_.push_back(std::move(info));
}

int GameRunningData::GetChargeInfoTypeFromPayId(int payId) const {
    const auto it = mChargePointInfos_.find(payId);
    return it == mChargePointInfos_.end() ? -1 : it->second->index;
}

// Searches all records, because the map is keyed by pay id and not by type. If two records share a
// type, the first in map order wins.
std::shared_ptr<ChargePointInfo> GameRunningData::GetChargeInfoByType(int type) const {
    for (const auto& [payId, info] : mChargePointInfos_)
        if (info->index == type) return info;
    return nullptr;
}

bool GameRunningData::IsPayedByChargeType(int type) const {
    const auto info = GetChargeInfoByType(type);
    // A type with no product counts as paid.
    if (!info) return true;
    if (mHadPayIdForChapterGift_.count(info->payID)) return true;
    // The special gift is also known from the server message: once that has arrived without the
    // gift, it counts as paid. While there is no message, only the pay id set decides.
    return type == kSpecialGift && mPaymentKAC_ && !HasSpecialGift();
}

bool GameRunningData::HasSpecialGift() const {
    return mPaymentKAC_ && mPaymentKAC_->has_specialgift();
}

int GameRunningData::GetPayIdFromChargeInfoByType(int type) const {
    const auto info = GetChargeInfoByType(type);
    return info ? info->payID : -1;
}

// Copies the store's local prices into the charge records. It does nothing once prices have been
// taken over, unless a refresh is forced, and empty store data leaves the records alone, so a
// later call can try again.
void GameRunningData::ParsePaymentData(bool forceRefresh) {
    if (mGotPaymentDataTag_ && !forceRefresh) return;
    const std::string text = StorePaymentDatas();
    engine::Log::Debug("GetPaymentDatas: " + text);
    if (text.empty()) return;
    try {
        const auto root = NimboJson::Deserialize(text);
        if (!root || !root->is_object()) throw std::invalid_argument("the store data is not a JSON object");
        if (const auto gold = GetChargeInfoByType(kSupplyGold)) {
            const NimboJson::Node* entry = NimboJson::Find(*root, std::to_string(gold->payID));
            const NimboJson::Node* price = entry ? NimboJson::Find(*entry, "price") : nullptr;
            // The gold pack's price text shows whether this store writes a decimal comma, as in
            // "4,99"; ReplacePrice relies on the answer. Without such a text the flag keeps its
            // value.
            if (price && price->is_string())
                mNeedParseFloatPriceTag = price->get_ref<const std::string&>().find(',') != std::string::npos;
        }
        for (const auto& [key, value] : root->items()) {
            const auto payId = WholeKey(key);
            // Keys that are no pay id and products without a record are passed over. A known
            // product with a malformed entry throws instead and ends the loop.
            if (!payId) continue;
            const auto it = mChargePointInfos_.find(*payId);
            if (it == mChargePointInfos_.end()) continue;
            if (!value.is_object()) throw std::invalid_argument("the product " + key + " is not an object");
            const NimboJson::Node* price = NimboJson::Find(value, "price");
            if (!price || !price->is_string()) throw std::invalid_argument("the product " + key + " has no price text");
            ChargePointInfo& info = *it->second;
            if (const auto amount = NumberOf(NimboJson::Find(value, "price_amount"))) {
                info.price_amount = *amount;
                // The cents are set together with the amount, so the two stay in step; an
                // unreadable amount leaves both as they were.
                info.price_cents = Cents::Of(*amount);
            }
            if (const auto usd = NumberOf(NimboJson::Find(value, "usd"))) {
                info.usd = *usd;
                info.usd_cents = Cents::Of(*usd);
            }
            info.price_real = price->get<std::string>();
            info.price_origin.clear();
            if (info.HasDiscount()) {
                // Works back from the discounted price and rounds up to a whole unit: 4.99 at a
                // ratio of 50 gives 9.98, shown as 10.
                const double u = std::ceil(
                    static_cast<double>(info.price_amount * 100.0f / static_cast<float>(100 - info.priceRatio)));
                info.price_origin = ReplacePrice2(info.price_real, fmt::format("{}", static_cast<long long>(u)));
            }
            mGotPaymentDataTag_ = true;
        }
    } catch (const std::exception& e) {
        // Products handled before the error keep their new prices; those after it keep their old
        // ones.
        engine::Log::Error(std::string("parsePaymentData Error:") + e.what() + "---ParsePaymentData");
    }
    // Also fires after an error if any product has ever been taken over, because the tag is never
    // taken back here.
    if (mGotPaymentDataTag_) FireRefreshEvent(RefreshGroups::kNimboSdk_RefreshChargePriceInfo);
}

std::string GameRunningData::ReplacePrice2(const std::string& ss, const std::string& price) {
    return PriceText::Replace(reg1, reg2, ss, price);
}

std::string GameRunningData::ReplacePrice(const std::string& s, std::string price) const {
    // The price is changed to the store's decimal sign first: "9.99" goes in as "9,99".
    if (mNeedParseFloatPriceTag)
        for (char& c : price)
            if (c == '.') c = ',';
    std::string out = PriceText::Replace(PriceText::ShortSymbolFirst(), PriceText::ShortSymbolLast(), s, price);
    if (out == s) engine::Log::Debug("ReplacePrice: \"" + s + "\" keeps its price");
    return out;
}

}  // namespace game
