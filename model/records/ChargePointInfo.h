#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;

// One real-money product of the store (second-container table 49; its row is its ChargeType, its key the pay
// id): what it grants and its price texts, dollars until the store reports local prices.
class ChargePointInfo {
public:
    enum class Type : int { eEditorExport = 0, eClient = 1, eServer = 2 };

    int index = 0;
    int payID = 0;
    Type type = Type::eEditorExport;
    int priceRatio = 0;
    std::string nameKey;
    std::vector<std::shared_ptr<BaseItemData>> rewards;
    float price_amount = 0.99f;
    float usd = 0;
    // The same two prices in whole cents, taken once from the table's number or the store's; sums and comparisons
    // use these.
    std::int64_t price_cents = 99;
    std::int64_t usd_cents = 0;
    std::string price_real;
    // The crossed-out undiscounted price; empty when the discount is outside 1..99 (none, or none that a price
    // could be divided by).
    std::string price_origin;

    // The row's product at its dollar price; a table miss throws.
    void Init(int row);
    std::string name() const;
    // A discount a price can be raised by (1..99 percent).
    bool HasDiscount() const { return priceRatio > 0 && priceRatio < 100; }
};

}  // namespace game
