/*
 * Builds a time-limit chest from its table row and carries its changing part to and from JSON.
 * Visit saves the row number, the state, the start time and the two tags, while names, costs and
 * contents come from the table again through Init. Both Init and InitWithJsonObj work on a
 * separate box and move it over this one at the end, so a failure halfway leaves the old chest
 * whole.
 */
#include "model/records/TimeLimitBox.h"

#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

namespace game {

void TimeLimitBox::Init(int index) {
    constexpr auto t = GameDataId::GD_TYPE_TimeLimitBox;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    TimeLimitBox box;
    box.mIndex_ = index;
    box.mNameKey_ = std::string(kesh.GetGameDataString(t, index, GameDataId::GD_ID_TimeLimitBox_Name_String));
    box.mCostTime_ = kesh.GetGameDataInt(t, index, GameDataId::GD_ID_TimeLimitBox_CostTime_Int);
    box.mCostDiamond_ = kesh.GetGameDataInt(t, index, GameDataId::GD_ID_TimeLimitBox_CostDiamond_Int);
    box.mGoldCount_ = kesh.GetGameDataInt(t, index, GameDataId::GD_ID_TimeLimitBox_GoldCount_Int);
    box.mGoldFloatCount_ = kesh.GetGameDataInt(t, index, GameDataId::GD_ID_TimeLimitBox_GoldFloatCount_Int);
    // Only the first link to the item table says what the box holds besides its equipment.
    bool read = false;
    // The flag is set before the row is looked at, so a first item link that is neither diamonds
    // nor gold logs the error and still ends the search. Links to other tables, such as equipment,
    // are passed over.
    ForEachLink(kesh, t, index, [&](int table, int row, const std::vector<int>& values) {
        if (read || table != ItemTable::kItem) return;
        read = true;
        if (row == static_cast<int>(ItemType::eDiamond)) {
            box.mDiamondMinCount_ = LinkValue(values, 0);
            box.mDiamondMaxCount_ = LinkValue(values, 1);
        } else if (row == static_cast<int>(ItemType::eGold)) {
            box.mBaseGoldCount_ = LinkValue(values, 0);
        } else {
            engine::Log::Error("TimeLimitBox-Init-Failed!");
        }
    });
    *this = std::move(box);
}

std::string TimeLimitBox::mName_() const {
    return Localizer::Get(mNameKey_);
}

bool TimeLimitBox::Visit(nlohmann::ordered_json& obj) const {
    obj["BoxIndex"] = mIndex_;
    obj["BoxState"] = static_cast<int>(mState_);
    obj["BoxOpenTime"] = mOpenTime_;
    obj["BoxNewTag"] = mNewTag_;
    obj["BoxQueueTag"] = mQueueTag_;
    return true;
}

bool TimeLimitBox::InitWithJsonObj(const nlohmann::json& obj) {
    if (!obj.is_object()) {
        engine::Log::Warning("TimeLimitBox: a saved box that is not an object is ignored");
        return false;
    }
    // Gives null for a missing key and for a value of another kind, so 2.0 or "2" counts as absent
    // and the field keeps what it had.
    const auto number = [&obj](const char* key) {
        const auto it = obj.find(key);
        return it != obj.end() && it->is_number_integer() ? &*it : nullptr;
    };
    const auto flag = [&obj](const char* key) {
        const auto it = obj.find(key);
        return it != obj.end() && it->is_boolean() ? &*it : nullptr;
    };
    // Starting from a copy keeps the present values for keys the object lacks. If it has
    // "BoxIndex", Init replaces the copy by a fresh box first, and missing keys then mean locked,
    // new and unqueued.
    TimeLimitBox box = *this;
    try {
        if (const auto* index = number("BoxIndex")) {
            const auto row = index->get<std::int64_t>();
            if (row < 0 || row > std::numeric_limits<int>::max()) {
                engine::Log::Warningf("TimeLimitBox: a saved box of row {} is ignored", row);
                return false;
            }
            // This has to run before the other keys are taken, as Init would reset the state, the
            // start time and both tags.
            box.Init(static_cast<int>(row));
        }
        if (const auto* state = number("BoxState")) {
            const auto v = state->get<std::int64_t>();
            // The range is checked before the cast: 0 to 2 are states, while 3 or -1 rejects the
            // whole box.
            if (v < 0 || v > static_cast<int>(TimeLimitBoxState::eReadyOpen)) {
                engine::Log::Warningf("TimeLimitBox: a saved box with state {} is ignored", v);
                return false;
            }
            box.mState_ = static_cast<TimeLimitBoxState>(v);
        }
        if (const auto* openTime = number("BoxOpenTime")) box.mOpenTime_ = openTime->get<std::int64_t>();
    } catch (const std::exception& e) {
        engine::Log::Warningf("TimeLimitBox: a saved box is ignored: {}", e.what());
        return false;
    }
    if (const auto* isNew = flag("BoxNewTag")) box.mNewTag_ = isNew->get<bool>();
    if (const auto* queued = flag("BoxQueueTag")) box.mQueueTag_ = queued->get<bool>();
    *this = std::move(box);
    return true;
}

}  // namespace game
