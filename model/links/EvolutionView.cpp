/*
 * Shows a model recipe to the forge through a pointer it does not own, so the recipe must outlive
 * the view.
 */
#include "model/links/EvolutionView.h"

#include "model/items/BaseEquipmentData.h"
#include "model/links/EquipmentView.h"
#include "model/records/EvolutionData.h"

namespace game {

namespace {

// Makes a new view at each call, so two views of one piece differ as pointers; an empty slot gives
// null.
std::shared_ptr<IBaseEquipmentData> ViewOf(const std::shared_ptr<BaseEquipmentData>& piece) {
    return piece ? std::make_shared<EquipmentView>(piece) : nullptr;
}

}  // namespace

int EvolutionView::GetIndex() const {
    return recipe_->mIndex;
}
std::shared_ptr<IBaseEquipmentData> EvolutionView::GetGoalEquip() const {
    return ViewOf(recipe_->mGoalEquip);
}
std::shared_ptr<IBaseEquipmentData> EvolutionView::GetMtEquip1() const {
    return ViewOf(recipe_->mMtEquip1);
}
std::shared_ptr<IBaseEquipmentData> EvolutionView::GetMtEquip2() const {
    return ViewOf(recipe_->mMtEquip2);
}
bool EvolutionView::GetMakeTag() const {
    return recipe_->mMakeTag;
}

}  // namespace game
