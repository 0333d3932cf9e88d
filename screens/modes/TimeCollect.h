#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The idle reward's pending items: gold and the five upgrade materials, in a fixed order (that of the icons and
// of the saved JSON), with the accrual rules over the seconds since the last claim.
class TimeCollect {
public:
    static constexpr std::int64_t kCapSeconds = 8 * 3600;
    static constexpr int kGold = 4;
    // Item kinds in entry order: gold, then the weapon, armor, chip, wingman and skill-equipment materials.
    static constexpr std::array<int, 6> kKinds = {kGold, 0, 1, 2, 3, 19};
    // Draws a whole number in [0, 5).
    using Draw = std::function<int()>;

    std::array<std::pair<int, int>, 6> entries{{{4, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {19, 0}}};

    // A bonus rate as the idle reward shows it: two decimals at most, trailing zeros dropped.
    static std::string RateText(float rate);

    int Count(int kind) const;
    int Gold() const { return entries[0].second; }
    int MaterialSum() const;
    bool Empty() const;
    void Clear();

    // {"Content":[{"ItemTypeInt":4,"ItemCount":12},...]}: compact, one element per entry in entry order.
    std::string ToJson() const;
    // Element by element: an element that is no object, lacks numeric fields, names another kind or a negative
    // count is left out with one line; a text that is no object or has no "Content" array changes nothing.
    void FromJson(std::string_view text);

    // Gold for the whole minutes of `elapsed` (capped), raised by half with the distinguished month card.
    static int GoldDue(std::int64_t elapsed, float rate, bool card);
    // Materials for the whole hours of `elapsed` (capped), with the card ⌊1.5 × hours⌋.
    static int MaterialsDue(std::int64_t elapsed, bool card);
    // Brings the material roll to `due`: more are drawn, a larger roll is drawn again, an equal one is kept.
    // True when the roll changed.
    bool Reconcile(int due, const Draw& draw);
};

}  // namespace game
