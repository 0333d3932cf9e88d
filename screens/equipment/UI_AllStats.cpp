/*
 * Fills the all-stats window once when it opens. Init wires the ways to close it and calls Fill,
 * which reads the running model, writes the fixed number labels and then appends one row per
 * special ability by copying a template label. The rows come from three sources in turn: plane
 * attributes, the plane's skills and the extra abilities. specialRows_ counts them and decides
 * whether the empty notice shows.
 */
#include "screens/equipment/UI_AllStats.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Object.h"
#include "screens/equipment/Text_SpecialStatsSAComponent.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace game {

namespace {

// Shown by the numbers above (or inside attack and HP), so they get no row of their own.
constexpr PlaneExtraABType kShownPlaneAttributes[] = {PlaneExtraABType::pabAttack,    PlaneExtraABType::pabHP,
                                                      PlaneExtraABType::pabCritRate,  PlaneExtraABType::pabCritAtk,
                                                      PlaneExtraABType::pabDodge,     PlaneExtraABType::pabRecover,
                                                      PlaneExtraABType::pabCoin,      PlaneExtraABType::pabSpeed,
                                                      PlaneExtraABType::pabAttackPer, PlaneExtraABType::pabHPPer};
// Same purpose as the list above, for the extra abilities: Fill skips these types when it adds
// rows.
constexpr ExtraSkillType kShownAbilities[] = {ExtraSkillType::eExtraLife,     ExtraSkillType::eExtraAttack,
                                              ExtraSkillType::eExtraCrit,     ExtraSkillType::eExtraCritDamage,
                                              ExtraSkillType::eExtraRecovery, ExtraSkillType::eExtraGold,
                                              ExtraSkillType::eExtraSpeed,    ExtraSkillType::eExtraDodge};
// Fractions arrive in single precision: 0.05 must not round up to 6 %.
constexpr float kPercentSlack = 1e-3f;

template <class T, std::size_t N>
bool Contains(const T (&list)[N], T value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

std::string UI_AllStats::FormatPercent(float f) {
    // The slack is taken off before rounding up: 0.05 gives about 4.999 and so 5, while 0.051
    // gives about 5.099 and so 6.
    return Format("{0}%", static_cast<int>(std::ceil(f * 100.0f - kPercentSlack)));
}

void UI_AllStats::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    Fill();
}

void UI_AllStats::CloseWindow() {
    CloseRefusingClicks();
}

// Meant to run once per window: rows are appended and specialRows_ is not reset, so a second call
// would add the same rows again. Without a running model the labels stay as they are.
void UI_AllStats::Fill() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    WidgetSupport::SetText(Text_AtkNum.get(), std::to_string(model->GetPlayerBaseAttackValue()));
    WidgetSupport::SetText(Text_HpNum.get(), std::to_string(model->GetPlayerBaseMaxHp()));
    WidgetSupport::SetText(Text_CritRNum.get(), FormatPercent(model->GetPlayerBaseCriValue()));
    WidgetSupport::SetText(Text_CritDNum.get(), FormatPercent(model->GetPlayerBaseCriDmgValue()));
    // A lower base value reads as a higher speed: 0.8 becomes 2 - 0.8 = 1.2 and shows 120%.
    WidgetSupport::SetText(Text_AtkSpdNum.get(), FormatPercent(2.0f - model->GetPlayerBaseAtkSpeed()));
    WidgetSupport::SetText(Text_DodgeRNum.get(), FormatPercent(model->GetPlayerBaseDodgeValue()));
    WidgetSupport::SetText(Text_ItemEffectNum.get(), FormatPercent(model->GetPlayerBaseDropRecoveryRiseValue()));
    WidgetSupport::SetText(Text_CoinDropsNum.get(), FormatPercent(model->GetPlayerNormalLevelGoldRiseValue()));

    // The template itself stays hidden; only its copies are seen.
    UI_WindowBase::SetShown(Text_SpecialStats.get(), false);
    for (const auto& [attribute, value] : model->GetAllPlaneAttribute()) {
        if (Contains(kShownPlaneAttributes, attribute)) continue;
        const std::string desc = model->GetPlaneAttributeDesc(attribute);
        // An attribute without a description has nothing to show and gets no row.
        if (!desc.empty()) AddSpecialRow(Format(desc, value));
    }
    if (const auto plane = model->GetPlayerPlaneData())
        for (const int row : plane->mSkillList_)
            if (auto skill = model->CreateBaseItem(ItemTable::kStageSkill, row, 1, 1, 0))
                AddSpecialRow(skill->mDescription_());
    for (const ExtraSkill& ability : model->GetExtraAdditionStatisticsExceptWingman())
        if (!Contains(kShownAbilities, ability.mABTtype_))
            AddSpecialRow(Format(ability.mDescription_(), ability.mBaseVal_));
    UI_WindowBase::SetShown(Text_NotYet.get(), specialRows_ == 0);
}

void UI_AllStats::AddSpecialRow(const std::string& text) {
    if (!Text_SpecialStats) return;
    engine::GameObject* row =
        engine::Object::Instantiate(Text_SpecialStats->gameObject(), Text_SpecialStats->transform()->parent());
    if (!row) return;
    // The copy is made from the hidden template, so it has to be switched on.
    row->SetActive(true);
    if (auto* holder = row->GetComponent<Text_SpecialStatsSAComponent>()) holder->SetText(text);
    ++specialRows_;
}

ENGINE_REGISTER_TYPE(UI_AllStats);

}  // namespace game
