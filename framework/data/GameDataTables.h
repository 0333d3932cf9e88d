#pragma once

#include "framework/data/GameDataContainer.h"
#include "platform/engine/Ref.h"

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// A typed view of one container: its table numbers are the enumeration `Id`, so a
// table number of the other container does not compile. Columns are `Id` values or
// plain numbers.
template <class Id>
requires std::is_enum_v<Id>
class GameDataTables {
public:
    template <class C>
    static constexpr bool kColumn = std::same_as<C, Id> || std::same_as<C, int>;

    GameDataTables() = default;
    explicit GameDataTables(engine::Ref<GameDataContainer> container) : container_(std::move(container)) {}

    explicit operator bool() const { return static_cast<bool>(container_); }
    GameDataContainer& container() const { return *container_; }

    template <class C>
    requires kColumn<C>
    int GetGameDataInt(Id group, int data, C value) const {
        return container_->GetGameDataInt(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C>
    int GetGameDataList(Id group, int data, C value) const {
        return container_->GetGameDataList(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C>
    float GetGameDataFloat(Id group, int data, C value) const {
        return container_->GetGameDataFloat(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C> std::optional<std::string_view> GetGameDataSprite(Id group, int data, C value)
    const { return container_->GetGameDataSprite(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C> engine::Color32 GetGameDataColor(Id group, int data, C value)
    const { return container_->GetGameDataColor(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C>
    const DataCurve& GetGameDataAnimationCurve(Id group, int data, C value) const {
        return container_->GetGameDataAnimationCurve(N(group), data, N(value));
    }
    template <class C>
    requires kColumn<C> std::pair<int, int> GetGameDataElement(Id group, int data, C value)
    const { return container_->GetGameDataElement(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C> std::string_view GetGameDataString(Id group, int data, C value)
    const { return container_->GetGameDataString(N(group), data, N(value)); }
    template <class C>
    requires kColumn<C>
    int GetGameDataTypeAI(Id group, int data, C value) const {
        return container_->GetGameDataTypeAI(N(group), data, N(value));
    }
    int GetGameDataCount(Id group) const { return container_->GetGameDataCount(N(group)); }
    int GetGameDataLinkCount(Id group, int data) const { return container_->GetGameDataLinkCount(N(group), data); }
    std::optional<GameDataContainer::Link> GetGameDataLink(Id group, int data, int link) const {
        return container_->GetGameDataLink(N(group), data, link);
    }
    std::optional<GameDataContainer::LinkList> GetGameDataLinkList(Id group, int data, int link) const {
        return container_->GetGameDataLinkList(N(group), data, link);
    }

private:
    static constexpr int N(Id v) { return static_cast<int>(v); }
    static constexpr int N(int v) { return v; }

    engine::Ref<GameDataContainer> container_;
};

}  // namespace game
