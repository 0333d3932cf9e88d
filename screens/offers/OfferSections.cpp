/*
 * Builds the shop's offer cells by copying a template under the content transform, adding the
 * entry component that suits it and handing that entry its pack or product. The caller gets the
 * finished cell, or null when there is no product or the copy fails. The super-value section is
 * different: nothing is copied, and the entry sits on a button already in the section.
 */
#include "screens/offers/OfferSections.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/GiftEntry.h"
#include "screens/offers/PlanePackSAComponent.h"
#include "screens/offers/SpecialGiftSAComponent.h"
#include "screens/offers/SpecialGift_CometSAComponent.h"
#include "screens/offers/SpecialGift_GameSAComponent.h"
#include "screens/offers/StageGiftSAComponent.h"
#include "screens/offers/StageGift_GameSAComponent.h"
#include "screens/offers/SuperValueEntry.h"

#include <memory>
#include <string>

namespace game {

namespace {

// The page's templates carry no component of their own: the entry kind follows the template.
GiftEntry* AddEntry(engine::GameObject& cell, const std::string& templateName) {
    // Names must match exactly; any other template name, even a misspelt one, gets
    // SpecialGiftSAComponent. A new template with its own entry kind needs a line here.
    if (templateName == "SpecialGift_Comet") return cell.AddComponent<SpecialGift_CometSAComponent>();
    if (templateName == "SpecialGift_Game") return cell.AddComponent<SpecialGift_GameSAComponent>();
    if (templateName == "StageGift_Game") return cell.AddComponent<StageGift_GameSAComponent>();
    if (templateName == "StageGift") return cell.AddComponent<StageGiftSAComponent>();
    return cell.AddComponent<SpecialGiftSAComponent>();
}

}  // namespace

engine::GameObject* OfferSections::MakeSpecialGiftCell(const KAC& kac, engine::GameObject& cellTemplate,
                                                       engine::Transform& content) {
    engine::GameObject* cell = engine::Object::Instantiate(&cellTemplate, &content);
    if (!cell) return nullptr;
    // The name comes from the template, so the choice does not depend on what the copy is called.
    AddEntry(*cell, cellTemplate.name())->InitWithKAC(kac);
    return cell;
}

engine::GameObject* OfferSections::MakeStageGiftCell(const std::shared_ptr<ChargePointInfo>& product, int position,
                                                     engine::GameObject& cellTemplate, engine::Transform& content) {
    if (!product) return nullptr;
    engine::GameObject* cell = engine::Object::Instantiate(&cellTemplate, &content);
    if (!cell) return nullptr;
    AddEntry(*cell, cellTemplate.name())->InitWithData(product, position);
    return cell;
}

engine::GameObject* OfferSections::MakeFighterPackCell(const std::shared_ptr<ChargePointInfo>& product,
                                                       engine::GameObject& cellTemplate, engine::Transform& content) {
    if (!product) return nullptr;
    engine::GameObject* cell = engine::Object::Instantiate(&cellTemplate, &content);
    if (!cell) return nullptr;
    // PlanePackSAComponent::Start gives up when it has no product, so InitWithData has to follow
    // AddComponent at once, before Start runs.
    cell->AddComponent<PlanePackSAComponent>()->InitWithData(product);
    return cell;
}

bool OfferSections::FillSuperValuePack(engine::GameObject& section) {
    engine::Transform* button = section.transform()->Find("Btn_SuperValue");
    if (!button) return false;
    auto* entry = button->GetComponent<SuperValueEntry>();
    // An entry from an earlier call is reused, so filling the section again does not stack a
    // second component on the button.
    if (!entry) entry = button->gameObject()->AddComponent<SuperValueEntry>();
    return entry->Fill();
}

}  // namespace game
