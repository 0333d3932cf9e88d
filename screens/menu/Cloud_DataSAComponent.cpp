/*
 * Fills one card of the save dialog from a login reply and passes its button's tap on as a refresh
 * event. InitData gathers the reply's player snapshot into a SaveCardValues, adds what the
 * snapshot lacks from the local player model, and lets FillCard write the result to this
 * component.
 */
#include "screens/menu/Cloud_DataSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DateFormat.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/SaveCardValues.h"
#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

#include <algorithm>

namespace game {

void Cloud_DataSAComponent::Start() {
    Cloud_DataSAComponent_Generated::Start();
    if (Btn_Selected) {
        Btn_Selected->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kShowSaveWarning, "c"); });
    }
}

void Cloud_DataSAComponent::InitData(const RespLogin* loginData) {
    // An unset protobuf message reads as default values, so without these tests a reply with no
    // snapshot would show a card of zeros.
    if (!loginData || !loginData->has_syncdata() || !loginData->syncdata().has_person()) return;
    const Person& person = loginData->syncdata().person();
    GameRunningData* model = LiveRunningData();
    SaveCardValues v;
    v.rankLevel = static_cast<int>(person.level());
    v.stageIndex = static_cast<int>(person.stage().chapter());
    v.wave = static_cast<int>(person.stage().wave());
    // The snapshot holds only the stage's index; its difficulty comes from the local model and
    // keeps its default when the model or the stage is not found.
    if (const StageData* stage = model ? model->GetStageData(v.stageIndex) : nullptr)
        v.difficulty = static_cast<int>(stage->mStageDf_);
    v.gold = person.gold();
    v.diamond = person.diamond();
    // A list of {2, 5} counts as 3 owned planes, {0, 2} as 2.
    const auto& got = person.gettedplane();
    // Plane 0 is every player's own, listed or not.
    v.ownedPlanes = got.size() + (std::find(got.begin(), got.end(), 0) == got.end() ? 1 : 0);
    v.planes = model ? static_cast<int>(model->GetAllPlaneDataDic().size()) : 0;
    const auto ms = static_cast<std::int64_t>(loginData->lastuploadtimestamp());
    v.time = engine::DateFormat::Format(engine::Clock::DeviceZone().ToLocal(ms), "dd/MM/yyyy HH:mm");
    v.FillCard(*this);
}

void Cloud_DataSAComponent::Reflect(engine::TypeBuilder<Cloud_DataSAComponent>&) {}

ENGINE_REGISTER_TYPE(Cloud_DataSAComponent);

}  // namespace game
