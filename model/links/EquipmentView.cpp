/*
 * Passes level, quality and flags between the widgets and a shared piece of equipment.
 */
#include "model/links/EquipmentView.h"

#include "model/items/BaseEquipmentData.h"

namespace game {

// The base gets a copy and only then is the pointer moved into piece_; moving it into the base
// would leave piece_ null.
EquipmentView::EquipmentView(std::shared_ptr<BaseEquipmentData> piece)
    : BaseItemView(piece), piece_(std::move(piece)) {}

int EquipmentView::GetLv() const {
    return piece_->mLv_.Value();
}
int EquipmentView::GetMaxLv() const {
    return piece_->mLvUpMaxLvVal_;
}
void EquipmentView::SetLv(int level) {
    piece_->mLv_ = level;
}
QualityType EquipmentView::GetQualityType() const {
    return piece_->mQualityType_;
}
GoodType EquipmentView::GetGoodType() const {
    return piece_->mGoodType_;
}
bool EquipmentView::IsNew() const {
    return piece_->mNew_;
}
void EquipmentView::SetNew(bool value) {
    piece_->mNew_ = value;
}
int EquipmentView::GetForceState() const {
    return piece_->mForceState_;
}

}  // namespace game
