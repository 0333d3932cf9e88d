/*
 * Turns one table row into a skill record and carries its effect out as refresh events or a new
 * scene object. A maker installed during static initialisation builds the records and hands out
 * null for a row that did not read. The constructor fills everything but the icon address, which
 * is read on the first request for it. `Execute` announces the skill first and then branches on
 * its type; parts that need the game manager are skipped when there is none.
 */
#include "battle/player/InteractionSkill.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/localisation/Localizer.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StringFormat.h"
#include "ui/RefreshGroups.h"

#include <exception>
#include <memory>

namespace game {

namespace {

using V = VornGameDataId;
constexpr auto kTable = V::GD_TYPE_InteractSkill;
// The slowing skill always asks for 15 seconds, whatever its number.
constexpr const char* kMoveSlowSeconds = "15";

std::string FloatText(float v) {
    return engine::StringFormat::ToString(v);
}

// Only rows that read make a record: the model keeps no skill that would do nothing.
[[maybe_unused]] const bool kMakerInstalled = [] {
    // The initialiser runs for this side effect; the bool merely gives it a variable to hang on.
    // The lambda captures nothing, so it stays valid for the life of the program.
    IInteractionSkill::Maker() = [](int row) -> std::shared_ptr<IInteractionSkill> {
        auto skill = std::make_shared<InteractionSkill>(row);
        return skill->IsRead() ? skill : nullptr;
    };
    return true;
}();

}  // namespace

// One unreadable column abandons the rest of the row. Fields read before it keep their values, but
// `mRead_` is set last, so a half-read row counts as unread and `Execute` ignores it.
InteractionSkill::InteractionSkill(int index) : mIndex_(index) {
    try {
        const auto vorn = BaseItemData::GetVornData();
        mName_ = vorn.GetGameDataString(kTable, index, V::GD_ID_InteractSkill_Name_String);
        mDescription_ = vorn.GetGameDataString(kTable, index, V::GD_ID_InteractSkill_Description_String);
        // The number is cast without a range check; one that matches no case in `Execute` lands in
        // its default branch.
        mType_ = static_cast<IS_Type>(vorn.GetGameDataInt(kTable, index, V::GD_ID_InteractSkill_Type_Int));
        mFloatVal_ = vorn.GetGameDataFloat(kTable, index, V::GD_ID_InteractSkill_FloatVal_Float);
        mStringVal_ = vorn.GetGameDataString(kTable, index, V::GD_ID_InteractSkill_StringVal_String);
        // Exactly 1 means immediate; 0, 2 or any other number gives false.
        mImmediately_ = vorn.GetGameDataInt(kTable, index, V::GD_ID_InteractSkill_Immediately_Int) == 1;
        mRead_ = true;
    } catch (const std::exception& e) {
        engine::Log::Warningf("InteractionSkill: table 79 row {} unreadable ({}); the skill does nothing", index,
                              e.what());
    }
}

// Runs to its end before returning, despite the name. A failed read is logged and leaves the
// address empty, yet the callback still runs and the record still becomes ready, so nobody waits
// forever and the read is not retried by `GetIcon`.
void InteractionSkill::LoadIconAsync() {
    try {
        mIconAddress_ = std::string(BaseItemData::GetVornData()
                                        .GetGameDataSprite(kTable, mIndex_, V::GD_ID_InteractSkill_Icon_Sprite)
                                        .value_or(""));
    } catch (const std::exception& e) {
        engine::Log::Warningf("InteractionSkill: table 79 row {} column 5 unreadable ({})", mIndex_, e.what());
    }
    if (OnAsyncDataReady) OnAsyncDataReady();
    mIsAsyncDataReady_ = true;
}

// Holds a single callback: a new one replaces the old, and an empty function removes it. It is
// kept after being called.
void InteractionSkill::DoAsyncDataReady(std::function<void()> ready) {
    OnAsyncDataReady = std::move(ready);
    if (mIsAsyncDataReady_ && OnAsyncDataReady) OnAsyncDataReady();
}

// With an empty address `callback` is dropped uncalled, so a caller must not depend on an answer.
void InteractionSkill::GetIcon(IconCallback callback) {
    if (!mIsAsyncDataReady_) LoadIconAsync();
    if (!mIconAddress_.empty()) BaseItemData::LoadSprite(mIconAddress_, std::move(callback));
}

// Judges the text alone and touches no file. The first test turns away absolute paths and anything
// with a colon, such as a drive letter or a URL scheme.
bool InteractionSkill::IsPackagedPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Both slash kinds separate segments. "fx/ring" passes as "fx" and "ring"; "fx/../ring" fails
    // at its second segment. The bound is `<=` so that "fx/" yields a last, empty segment and is
    // refused, as is "fx//ring".
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void InteractionSkill::Execute() {
    if (!mRead_) return;
    // Sent for every skill that read, even one whose type has no case below. Row 7 gives
    // "name|description|1|7|1", with both texts localised.
    FireRefreshEvent(RefreshGroups::kGetPvpSkillShow, Localizer::Get(mName_) + "|" + Localizer::Get(mDescription_) +
                                                          "|1|" + std::to_string(mIndex_) + "|1");
    GameManager* gm = LiveGameManager();
    const int type = static_cast<int>(mType_);
    switch (mType_) {
        // This case and the next send the row's float as text, then report the type to the battle
        // hooks.
        case IS_Type::ePlayerViewSizeChange:
            FireRefreshEvent(RefreshGroups::kShowBlindEffect, FloatText(mFloatVal_));
            if (gm) gm->BattleHooks().RemoveUsingInteractionSkillInTime(type);
            break;
        case IS_Type::ePlayerControlChange:
            FireRefreshEvent(RefreshGroups::kRefreshPlayerControlTime, FloatText(mFloatVal_));
            if (gm) gm->BattleHooks().RemoveUsingInteractionSkillInTime(type);
            break;
        // `mFloatVal_` is ignored here and, unlike the two cases above, the battle hooks are not
        // called.
        case IS_Type::ePlayerMoveSpeedChangeByPercent:
            FireRefreshEvent(RefreshGroups::kRefreshPlayerMoveSlowTime, kMoveSlowSeconds);
            break;
        case IS_Type::eAddPrefabObject: {
            // The controller recorded this skill as its running immediate one of the kind.
            if (!gm || !gm->BattleHooks().IsInteractionSkillUsing(type, true)) break;
            // Comes before the path check, so a row with a bad path makes this call as well.
            gm->BattleHooks().RemoveUsingInteractionSkillInTime(type);
            if (!IsPackagedPath(mStringVal_)) {
                engine::Log::Warningf("InteractionSkill: table 79 row {} column 4: \"{}\" is not a packaged path",
                                      mIndex_, mStringVal_);
                break;
            }
            // The path comes from table data, so it is loaded only after the check above. No
            // handle to the created object is kept here.
            if (const auto prefab = engine::Resources::Load<engine::GameObject>(mStringVal_))
                engine::Object::Instantiate(prefab.get());
            else
                engine::Log::Warningf("InteractionSkill: table 79 row {} column 4: \"{}\" is not a scene object",
                                      mIndex_, mStringVal_);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
