/*
 * Declares a picker cell that keeps its candidate, its picker and its borrowed icon, while the
 * chosen state lives in the mask object.
 */
#pragma once

#include "model/records/NewComerSign.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class UI_OfferGift_Custom_Selected;

// A candidate cell of the picker.
class Mask_SelectedSAComponent : public engine::Behaviour {
public:
    NewComerSign mData_;
    engine::Ref<UI_OfferGift_Custom_Selected> mParent_;

    void InitUIInfo(const NewComerSign& candidate, bool chosen, UI_OfferGift_Custom_Selected* picker);
    void SetMaskUIShow(bool shown);
    bool MaskShown() const;
    static void Reflect(engine::TypeBuilder<Mask_SelectedSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    // Pooled, and null when the candidate is a plane or no icon was made.
    engine::Ref<engine::GameObject> icon_;
};

}  // namespace game
