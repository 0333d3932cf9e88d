/*
 * Links the names of first-time events to their bit numbers and finds the event that belongs to
 * the start of a wave. Screen and start-up events have their names written out in one table; wave
 * events are stored as numbers and their names built by WaveEventName. Both the lookup table and
 * WaveStartEvent use that function, so a name handed out for a wave is one that BitOf finds. The
 * tables are built on first use and never change afterwards, and an unknown name, stage or wave
 * gives an empty optional.
 */
#include "controller/services/FirstTimeEvents.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace game {
namespace {

// An event with its name written out. The number in the name is not the bit:
// "FirstTime8_1_Mothership" has bit 5. Names are compared exactly, so a trailing blank is part of
// the key and must not be trimmed. The order of the entries has no effect.
struct Named {
    int bit;
    const char* name;
};

// The events of the screens and the start-up, as the game sends them (two with a trailing blank).
constexpr std::array<Named, 52> kNamed{{
    {0, "FirstTime1_loading"},
    {3, "FirstTime4_NewAircraft"},
    {5, "FirstTime8_1_Mothership"},
    {13, "FirstTime20_1_Mothership"},
    {30, "FirstTime41_2_Mothership"},
    {38, "FirstTime53_2_Mothership"},
    {46, "FirstTime65_2_Mothership"},
    {54, "FirstTime77_2_Mothership"},
    {62, "FirstTime89_2_Mothership"},
    {129, "FirstTime128_4_Mothership"},
    {131, "FirstTime130_4_Mothership"},
    {134, "FirstTime133_4_Mothership"},
    {136, "FirstTime135_4_Mothership"},
    {139, "FirstTime138_4_Mothership"},
    {141, "FirstTime140_4_Mothership"},
    {144, "FirstTime143_4_Mothership"},
    {146, "FirstTime145_4_Mothership"},
    {9, "FirstTime14_1_EnergyCrystal "},
    {17, "FirstTime26_1_EnergyCrystal "},
    {34, "FirstTime47_2_EnergyCrystal"},
    {42, "FirstTime59_2_EnergyCrystal"},
    {50, "FirstTime71_2_EnergyCrystal"},
    {58, "FirstTime83_2_EnergyCrystal"},
    {66, "FirstTime95_2_EnergyCrystal"},
    {108, "FirstTime107_3_EnergyCrystal"},
    {116, "FirstTime119_3_EnergyCrystal"},
    {124, "FirstTime123_3_EnergyCrystal"},
    {18, "FirstTime27_1_SettlementPage"},
    {67, "FirstTime96_2_ClickSettlement"},
    {125, "FirstTime124_3_ClickSettlement"},
    {148, "FirstTime147_4_ClickSettlement"},
    {19, "FirstTime28_1_Chapter2Open"},
    {68, "FirstTime97_2_Chapter3Open"},
    {126, "FirstTime125_4_Chapter4Open"},
    {149, "FirstTime148_4_Chapter5Open"},
    {20, "FirstTime29_DailyReward"},
    {21, "FirstTime30_ClickDailyReward"},
    {22, "FirstTime31_DailyRewardExit"},
    {23, "FirstTime32_TalentClick"},
    {24, "FirstTime33_TalentButtonClick"},
    {25, "FirstTime34_TalentupgradeClose"},
    {44, "FirstTime45_Equipment"},
    {70, "FirstTime99_InStore"},
    {71, "FirstTime100_clickUncommonChest"},
    {72, "FirstTime101_return"},
    {73, "FirstTime102_ClickEquipment"},
    {74, "FirstTime103_Heavyshell"},
    {75, "FirstTime104_Equip"},
    {76, "FirstTime105_ClickFuse"},
    {77, "FirstTime106_ClickEquip"},
    {78, "FirstTime107_ConfirmClickFuse"},
    {79, "FirstTime108_ClickToContinue"},
}};

// The wave starts of stages 0 to 3: (wave counter, bit, n) of "FirstTime{n}_{stage + 1}_{wave - 1}wave".
struct WaveEvent {
    // The order matters, because three plain numbers swapped by mistake still compile and give a
    // wrong name or bit.
    int wave, bit, n;
};

// The outer index is the stage, from 0. Waves without an entry have no event.
const std::array<std::vector<WaveEvent>, 4>& WaveEvents() {
    static const std::array<std::vector<WaveEvent>, 4> stages = {{
        {{2, 2, 3},
         {4, 3, 5},
         {7, 6, 9},
         {9, 7, 11},
         {11, 8, 13},
         {12, 10, 15},
         {14, 11, 17},
         {17, 14, 21},
         {19, 15, 23},
         {21, 16, 25}},
        {{2, 27, 36},  {4, 28, 38},  {7, 31, 42},  {9, 32, 44},  {11, 33, 46}, {12, 35, 48}, {14, 36, 50},
         {17, 39, 54}, {19, 40, 56}, {21, 41, 58}, {22, 43, 60}, {24, 44, 62}, {27, 47, 66}, {29, 48, 68},
         {31, 49, 70}, {32, 51, 72}, {34, 52, 74}, {37, 55, 78}, {39, 56, 80}, {41, 57, 82}, {42, 59, 84},
         {44, 60, 86}, {47, 63, 90}, {49, 64, 92}, {51, 65, 94}},
        {{2, 101, 100},
         {4, 102, 101},
         {6, 103, 102},
         {7, 105, 104},
         {9, 106, 105},
         {11, 107, 106},
         {12, 109, 108},
         {14, 110, 109},
         {16, 111, 110},
         {17, 113, 112},
         {19, 114, 113},
         {21, 115, 114},
         {22, 117, 116},
         {24, 118, 117},
         {26, 119, 118},
         {27, 121, 120},
         {29, 122, 121},
         {31, 123, 122}},
        {{2, 128, 127},
         {4, 130, 129},
         {6, 132, 131},
         {7, 133, 132},
         {9, 135, 134},
         {11, 137, 136},
         {12, 138, 137},
         {14, 140, 139},
         {16, 142, 141},
         {17, 143, 142},
         {19, 145, 144},
         {21, 147, 146}},
    }};
    return stages;
}

// Stage and wave are shifted in opposite directions: stage 1 with {4, 28, 38} gives
// "FirstTime38_2_3wave".
std::string WaveEventName(int stage, const WaveEvent& e) {
    return fmt::format("FirstTime{}_{}_{}wave", e.n, stage + 1, e.wave - 1);
}

// The transparent comparison std::less<> lets BitOf search with a string_view without building a
// string first.
const std::map<std::string, int, std::less<>>& Bits() {
    // The lambda runs once, at the first call, and the map then lives until the program ends.
    static const std::map<std::string, int, std::less<>> bits = [] {
        std::map<std::string, int, std::less<>> made;
        // emplace keeps the first entry of a name, so a name repeated later would not change its
        // bit.
        for (const Named& e : kNamed) made.emplace(e.name, e.bit);
        for (int stage = 0; stage < static_cast<int>(WaveEvents().size()); ++stage)
            for (const WaveEvent& e : WaveEvents()[static_cast<std::size_t>(stage)])
                made.emplace(WaveEventName(stage, e), e.bit);
        return made;
    }();
    return bits;
}

}  // namespace

// Bit 0 belongs to a real event, so an unknown name is told by an empty optional and not by a
// number.
std::optional<int> FirstTimeEvents::BitOf(std::string_view name) {
    const auto& bits = Bits();
    const auto it = bits.find(name);
    return it == bits.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<std::string> FirstTimeEvents::WaveStartEvent(int stage, int wave) {
    // The range is checked before the stage is cast to an unsigned index; a negative stage would
    // otherwise become a huge one.
    if (stage < 0 || stage >= static_cast<int>(WaveEvents().size())) return std::nullopt;
    // The wave is the raw counter, one more than the number in the name. Stage 0 and wave 2 give
    // "FirstTime3_1_1wave", while wave 3 has no entry and gives nothing.
    for (const WaveEvent& e : WaveEvents()[static_cast<std::size_t>(stage)])
        if (e.wave == wave) return WaveEventName(stage, e);
    return std::nullopt;
}

}  // namespace game
