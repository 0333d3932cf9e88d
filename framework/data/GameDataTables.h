/*
 * Forwards table reads to a GameDataContainer, turning enumeration values into the plain ints it
 * takes. A read first goes through Checked, which yields the container or throws; N then converts
 * the table and, for cell reads, the column. Row and link numbers pass unchanged, and checks on
 * ranges and cell types are left to the container. The view stores only the reference, so returned
 * curves and string views refer to storage outside it.
 */
#pragma once

#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "platform/engine/Ref.h"

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// A typed view of one container: its table numbers are the enumeration `Id`, so a
// table number of the other container does not compile. Columns are `Id` values or
// plain numbers. A read through a view without a container throws like a missed cell.
template <class Id>
requires std::is_enum_v<Id>
class GameDataTables {
public:
    // The match is exact: a short, an unsigned or a value of another enumeration is rejected at
    // compile time, even where it would convert to int.
    template <class C>
    static constexpr bool kColumn = std::same_as<C, Id> || std::same_as<C, int>;

    GameDataTables() = default;
    // An empty reference is accepted here; the failure comes with the first read.
    explicit GameDataTables(engine::Ref<GameDataContainer> container) : container_(container) {}

    // Lets a caller test for a container before reading. Being explicit, it keeps a view from
    // turning into a number in arithmetic or comparisons.
    explicit operator bool() const { return static_cast<bool>(container_); }
    GameDataContainer& container() const { return Checked(); }

    template <class C>
    requires kColumn<C>
    int GetGameDataInt(Id group, int data, C value) const { return Checked().GetGameDataInt(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C>
    int GetGameDataList(Id group, int data, C value) const {
        return Checked().GetGameDataList(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C>
    float GetGameDataFloat(Id group, int data, C value) const {
        return Checked().GetGameDataFloat(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C> std::optional<std::string_view> GetGameDataSprite(Id group, int data, C value)
    const { return Checked().GetGameDataSprite(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C> engine::Color32 GetGameDataColor(Id group, int data, C value)
    const { return Checked().GetGameDataColor(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C>
    const DataCurve& GetGameDataAnimationCurve(Id group, int data, C value) const {
        return Checked().GetGameDataAnimationCurve(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C> std::pair<int, int> GetGameDataElement(Id group, int data, C value)
    const { return Checked().GetGameDataElement(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C> std::string_view GetGameDataString(Id group, int data, C value)
    const { return Checked().GetGameDataString(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C>
    int GetGameDataTypeAI(Id group, int data, C value) const {
        return Checked().GetGameDataTypeAI(N(group), data, N(value));
    }
    int GetGameDataCount(Id group) const { return Checked().GetGameDataCount(N(group)); }
    int GetGameDataLinkCount(Id group, int data) const { return Checked().GetGameDataLinkCount(N(group), data); }
    // The link is a plain int because it picks a slot of the row, not a column of the table.
    std::optional<GameDataContainer::Link> GetGameDataLink(Id group, int data, int link) const {
        return Checked().GetGameDataLink(N(group), data, link);
    }
    std::optional<GameDataContainer::LinkList> GetGameDataLinkList(Id group, int data, int link) const {
        return Checked().GetGameDataLinkList(N(group), data, link);
    }

private:
    // Const covers the view alone: the container handed out can be modified.
    GameDataContainer& Checked() const {
        if (!container_) throw GameDataArgumentError("no data-table container");
        return *container_;
    }
    // An Id whose value is 3 becomes table 3 or column 3; the int overload lets the templates pass
    // either kind of column.
    static constexpr int N(Id v) { return static_cast<int>(v); }
    static constexpr int N(int v) { return v; }

    engine::Ref<GameDataContainer> container_;
};

}  // namespace game
