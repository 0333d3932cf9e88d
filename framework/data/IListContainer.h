#pragma once

#include "framework/data/IListElement.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The editor's value lists, which list cells of the data tables pick from.
class IListContainer : public engine::DataAsset {
public:
    enum class InputType { InputNone = 0, InputTwo = 1, InputThree = 2 };

    std::vector<engine::Ref<IListElement>> elements;
    InputType inputType = InputType::InputNone;
    // One name cache for all value-list assets; refreshed whenever its count differs.
    static std::vector<std::string> listNames;

    std::vector<std::string> GetListNames() const;
    // Position of the first list of that name, -1 when none.
    int GetListIndex(std::string_view listName) const;

    static void Reflect(engine::TypeBuilder<IListContainer>& t);

protected:
    IListContainer() = default;

private:
    void RefreshNames() const;
};

}  // namespace game
