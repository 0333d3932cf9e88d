#include "screens/hangar/Talent_ItemSAComponent.h"

#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/TalentSkill.h"
#include "platform/ui/Image.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {
namespace {

constexpr int kMaxLevelText = 49;

}  // namespace

std::string Talent_ItemSAComponent::LevelText(const std::string& format, int level, int maxLevel) {
    if (level < maxLevel) return Format(format, level);
    GameRunningData* model = LiveRunningData();
    return model ? model->GetShowText(kMaxLevelText) : std::string();
}

void Talent_ItemSAComponent::Start() {
    if (listening_ || !Btn_Icon) return;
    listening_ = true;
    Btn_Icon->onClick().AddListener([this] {
        if (UI_Manager::IsInstantiated())
            UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(mIndex), RefreshGroups::kTalent_Des_Pop);
    });
}

void Talent_ItemSAComponent::InitWithData(std::shared_ptr<TalentSkill> talent) {
    mSkillData = std::move(talent);
    if (!mSkillData) return;
    mIndex = static_cast<int>(mSkillData->mType_);
    RefreshUI();
    auto* icon = Btn_Icon ? Btn_Icon->GetComponent<engine::Image>() : nullptr;
    mSkillData->GetIcon(WidgetSupport::IntoImage(icon, [](engine::Image& image) { image.SetNativeSize(); }));
    mSkillData->GetBackIcon(WidgetSupport::IntoImage(Bg_Talent.get()));
}

void Talent_ItemSAComponent::RefreshUI() {
    if (!mSkillData) return;
    const bool learned = mSkillData->mLv_ >= 1;
    UI_WindowBase::SetShown(Text_TMP_Level.get(), learned);
    UI_WindowBase::SetShown(Text_TMP_Name.get(), learned);
    UI_WindowBase::SetShown(Bg_Talent_Locked.get(), !learned);
    if (!learned) return;
    WidgetSupport::SetText(Text_TMP_Level.get(), LevelText(lvStr, mSkillData->mLv_, mSkillData->mMaxLv_));
    WidgetSupport::SetText(Text_TMP_Name.get(), mSkillData->mName_());
}

ENGINE_REGISTER_TYPE(Talent_ItemSAComponent);

}  // namespace game
