/*
 * Keeps the count of each pending idle item and turns elapsed seconds into the amounts owed.
 * GoldDue and MaterialsDue depend on their arguments alone; Reconcile then brings the stored
 * materials to a due total. ToJson and FromJson carry the counts through saved text. The code
 * relies on entry 0 being gold and entries 1 to 5 being the materials.
 */
#include "screens/modes/TimeCollect.h"

#include "platform/engine/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

std::int64_t Capped(std::int64_t elapsed) {
    // A negative span counts as zero, and seconds past 28800 earn nothing more.
    return std::clamp<std::int64_t>(elapsed, 0, TimeCollect::kCapSeconds);
}

}  // namespace

int TimeCollect::Count(int kind) const {
    for (const auto& [k, n] : entries)
        if (k == kind) return n;
    return 0;
}

int TimeCollect::MaterialSum() const {
    int sum = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) sum += entries[i].second;
    return sum;
}

bool TimeCollect::Empty() const {
    return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.second < 1; });
}

void TimeCollect::Clear() {
    for (auto& e : entries) e.second = 0;
}

std::string TimeCollect::ToJson() const {
    std::string out = "{\"Content\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        out += "{\"ItemTypeInt\":" + std::to_string(entries[i].first) +
               ",\"ItemCount\":" + std::to_string(entries[i].second) + "}";
    }
    out += "]}";
    return out;
}

void TimeCollect::FromJson(std::string_view text) {
    if (text.empty()) return;
    // With exceptions switched off, malformed text gives a discarded value, which is no object and
    // so fails the next test.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Warning("[UI_TimeReward] the saved idle items are no JSON object; none read");
        return;
    }
    const auto content = root.find("Content");
    if (content == root.end() || !content->is_array()) {
        engine::Log::Warning("[UI_TimeReward] the saved idle items have no \"Content\" array; none read");
        return;
    }
    for (const auto& element : *content) {
        const auto kind = element.is_object() ? element.find("ItemTypeInt") : element.end();
        const auto count = element.is_object() ? element.find("ItemCount") : element.end();
        if (!element.is_object() || kind == element.end() || count == element.end() || !kind->is_number_integer() ||
            !count->is_number_integer()) {
            engine::Log::Warning("[UI_TimeReward] a saved idle item without numeric kind and count; left out");
            continue;
        }
        const std::int64_t k = kind->get<std::int64_t>();
        const std::int64_t n = count->get<std::int64_t>();
        auto entry = std::find_if(entries.begin(), entries.end(), [k](const auto& e) { return e.first == k; });
        // The kind is compared as 64 bits, so an oversized one matches no entry instead of
        // wrapping onto one. The upper limit keeps the narrowing to int exact. If a kind occurs
        // twice, the last valid count wins.
        if (entry == entries.end() || n < 0 || n > 1'000'000) {
            engine::Log::Warningf("[UI_TimeReward] saved idle item {} x {} left out", k, n);
            continue;
        }
        entry->second = static_cast<int>(n);
    }
}

int TimeCollect::GoldDue(std::int64_t elapsed, float rate, bool card) {
    const std::int64_t e = Capped(elapsed);
    const std::int64_t minutes = 60 * (e / 3600) + (e % 3600) / 60;
    const float m = card ? 1.5f : 1.0f;
    // For 7260 seconds, 121 minutes at rate 0.5 make 60.5, rounded up to 61; with the card 90.75
    // becomes 91.
    return static_cast<int>(std::ceil(m * (rate * static_cast<float>(minutes))));
}

int TimeCollect::MaterialsDue(std::int64_t elapsed, bool card) {
    const std::int64_t hours = Capped(elapsed) / 3600;
    // Integer division rounds down: 3 hours with the card give 9 / 2 = 4.
    return card ? static_cast<int>(hours * 3 / 2) : static_cast<int>(hours);
}

bool TimeCollect::Reconcile(int due, const Draw& draw) {
    const int have = MaterialSum();
    if (have == due) return false;
    int add = due - have;
    // With 7 held and 4 due, all materials are cleared and four are drawn anew; gold at index 0 is
    // untouched.
    if (have > due) {
        for (std::size_t i = 1; i < entries.size(); ++i) entries[i].second = 0;
        add = due;
    }
    for (int i = 0; i < add; ++i) {
        // Without a draw function each item goes to pick 0, and the clamp keeps the index inside
        // the array.
        const int pick = std::clamp(draw ? draw() : 0, 0, 4);
        entries[static_cast<std::size_t>(pick) + 1].second += 1;  // 0..3 the kinds themselves, 4 kind 19
    }
    return true;
}

std::string TimeCollect::RateText(float rate) {
    // 1.50 becomes 1.5. 2.00 loses both zeros and then its point; 10.00 stops at the point, so the
    // zero of the 10 survives.
    std::string text = fmt::format("{:.2f}", rate);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace game
