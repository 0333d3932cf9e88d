/*
 * Turns the record of a run into the lines printed for the player. It works only on the values
 * passed in and reads no game state, so the same report always gives the same lines. GrantSource()
 * is used while the run goes on, to name where a grant came from; GrantText() puts the amounts
 * into words later, when SummaryLines() builds the closing lines from battles, standing, grants,
 * skipped steps and save.
 */
#include "screens/road/RoadSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace game {

namespace {

// Reasons the givers store grants with, by prefix; the first match names the source.
struct Source {
    std::string_view prefix;
    const char* words;
};
// Order matters where one prefix begins another: "gem_PvpBattlePass" has to stand above "gem_Pvp",
// or the pass would be reported as "PvP".
constexpr Source kSources[] = {
    {"gem_PayID_", "a purchase"},
    {"gem_Mail", "mail"},
    {"gem_Task", "tasks"},
    {"gem_PvpBattlePass", "the PvP pass"},
    {"gem_BattlePass", "the pass"},
    {"gem_LoginGift", "sign-in"},
    {"gem_TimingLogin", "sign-in"},
    {"get_offline_reward", "the idle reward"},
    {"gem_OpenChest", "a chest"},
    {"gem_LuckyChest", "a chest"},
    {"gem_LootEpic", "a chest"},
    {"gem_Pvp", "PvP"},
    {"gem_MonthCard", "the month card"},
    {"gem_DiamondShop", "the shop"},
    {"gem_EndlessChest", "a chest"},
    {"LuckyEpicBox", "a chest"},
};

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
    return out;
}

void AddCount(std::vector<std::string>& parts, int count, const char* one, const char* many) {
    // A count of zero leaves no part behind, so GrantText() lists only what was received.
    if (count != 0) parts.push_back(fmt::format("{} {}", count, count == 1 ? one : many));
}

std::string Balance(const RoadStanding& s) {
    return fmt::format("{} gold, {} diamonds, {}/{} stamina, level {}", s.gold, s.diamonds, s.stamina, s.maxStamina,
                       s.level);
}

// The order of the checks decides the form: an unfinished battle first, as it has no rewards to
// tell, then one with damage, then the battles told by waves.
std::string BattleLine(const RoadBattle& b) {
    if (!b.ended)
        return fmt::format("Battle: {} unfinished at wave {}, score {}{}", b.name, b.wavesPassed, b.score,
                           b.kept ? "; kept to resume" : "");
    const std::string drops = b.drops == 0 ? "no drops" : fmt::format("{} drop{}", b.drops, b.drops == 1 ? "" : "s");
    // Zero damage still gets this form; only a negative value means the battle has no damage to
    // tell.
    if (b.damage >= 0)
        return fmt::format("Battle: {} dealt {} damage; earned {} gold, {} experience, {}", b.name, b.damage, b.gold,
                           b.experience, drops);
    // 7 of 10 waves reads "failed (7 of 10 waves)"; without a wave count it is "reached wave 7".
    const std::string waves = b.waveCount > 0 ? fmt::format("{} ({} of {} waves)", b.cleared ? "cleared" : "failed",
                                                            b.wavesPassed, b.waveCount)
                                              : fmt::format("reached wave {}", b.wavesPassed);
    return fmt::format("Battle: {} {}, score {}; earned {} gold, {} experience, {}", b.name, waves, b.score, b.gold,
                       b.experience, drops);
}

}  // namespace

std::string ContinueLine(const RoadStanding& standing) {
    // One stage reads "1 stage cleared"; 0 and 2 take the plural.
    return fmt::format("Continuing: {} stage{} cleared; {}", standing.stagesCleared,
                       standing.stagesCleared == 1 ? "" : "s", Balance(standing));
}

// 50 gold and 1 diamond give "50 gold, 1 diamond". Words without a plural are passed twice.
std::string GrantText(const RoadGrant& g) {
    std::vector<std::string> parts;
    AddCount(parts, g.gold, "gold", "gold");
    AddCount(parts, g.diamonds, "diamond", "diamonds");
    AddCount(parts, g.stamina, "stamina", "stamina");
    AddCount(parts, g.experience, "experience", "experience");
    AddCount(parts, g.equipment, "equipment", "equipment");
    AddCount(parts, g.planes, "plane", "planes");
    AddCount(parts, g.otherItems, "other item", "other items");
    return parts.empty() ? "nothing" : Join(parts, ", ");
}

std::string GrantSource(const std::string& reason) {
    for (const Source& s : kSources)
        if (reason.starts_with(s.prefix)) return s.words;
    // No prefix fits: the empty source makes SummaryLines() leave out the "from" part.
    return {};
}

std::vector<std::string> SummaryLines(const RoadReport& report) {
    std::vector<std::string> lines;
    for (const RoadBattle& b : report.battles) lines.push_back(BattleLine(b));
    if (report.battles.empty()) lines.emplace_back("Battles: none");
    // Without a standing, the balance, planes, stages, modes and grants are all left out, even if
    // grants were recorded.
    if (const auto& s = report.standing) {
        lines.push_back("Balance: " + Balance(*s));
        lines.push_back(fmt::format("Planes owned: {}", s->planes));
        lines.push_back(fmt::format("Stages cleared: {}", s->stagesCleared));
        // The modes are the battles that are not stages, each named once, in the order first played.
        std::vector<std::string> modes;
        // Unfinished battles count too. Names are compared as shown, so two floors of one mode are
        // listed separately.
        for (const RoadBattle& b : report.battles)
            if (b.mode && std::find(modes.begin(), modes.end(), b.name) == modes.end()) modes.push_back(b.name);
        lines.push_back("Modes played: " + (modes.empty() ? std::string("none") : Join(modes, ", ")));
        std::vector<std::string> grants;
        std::transform(report.grants.begin(), report.grants.end(), std::back_inserter(grants),
                       [](const RoadGrant& g) { return GrantText(g) + (g.source.empty() ? "" : " from " + g.source); });
        // Grants are parted by semicolons because the amounts within one are already parted by
        // commas.
        lines.push_back("Received: " + (grants.empty() ? std::string("nothing") : Join(grants, "; ")));
    }
    if (!report.skipped.empty()) lines.push_back("Skipped: " + Join(report.skipped, "; "));
    // The file is asked for first, then the error, so "written" or "not written" alone appears
    // only when a save is known and reported no error.
    if (report.saveFile.empty())
        lines.emplace_back("Save: not loaded");
    else if (!report.saveError.empty())
        lines.push_back(fmt::format("Save: {} (not written: {})", report.saveFile, report.saveError));
    else
        lines.push_back(fmt::format("Save: {} ({})", report.saveFile, report.saveWritten ? "written" : "not written"));
    return lines;
}

}  // namespace game
