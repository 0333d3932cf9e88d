// Supply offers: the gold offer when gold runs short, the equipment the blue and purple offers sell, and the
// battle-pass token offer after free pass rewards were claimed.
#include "controller/GameManager.h"
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Random.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

constexpr int kGoldOfferTalentLevel = 5;
// Bounds the climb, so a forge chain that leads back to itself still ends.
constexpr int kMaxForgeSteps = 9;

void OpenGoldOffer() {
    OpenWindow<IUI_OfferGift_YouNeed>(WindowNames::kUI_OfferGift_YouNeed, "PopUp",
                                      [](IUI_OfferGift_YouNeed& offer) { offer.ShowGoldSupply(); });
}

}  // namespace

// Table 3, row 12 becomes 3012; SetPurpleEquipSupplyData splits it again with / 1000 and % 1000,
// so rows must stay below 1000.
int GameManager::CalculateIndex(const BaseEquipmentData& data) {
    return data.mDataTypeIndex_ * 1000 + data.mDataIndex_;
}

// True means no offer was opened, false that one was just opened. Once the tag is set, later calls
// return true while it stays set. A next talent level of 4 brings no offer, 5 can.
bool GameManager::CheckGoldSupply() {
    if (!mRunningData_ || mRunningData_->mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine ||
        mRunningData_->GetTalentUpgradeData().mNextLv_ < kGoldOfferTalentLevel || mGoldSupplyTag_)
        return true;
    mGoldSupplyTag_ = true;
    OpenGoldOffer();
    return false;
}

// Opens the offer after one second, without the checks or the tag of CheckGoldSupply.
engine::Routine GameManager::WaitShowGoldSupply() {
    const engine::WaitForSeconds wait(1);
    co_await wait;
    OpenGoldOffer();
}

// Follows mForgeIndex_ from row to row inside the piece's own table until qType is met. It climbs
// on freshly made items, so data is left alone. A chain that ends early gives the last piece
// reached, which may be below qType.
std::shared_ptr<BaseEquipmentData> GameManager::GetSameTypeBettlerEquipmentByQuality(const BaseEquipmentData& data,
                                                                                     QualityType qType) const {
    auto current = BaseItemData::CreateBaseItem<BaseEquipmentData>(data.mDataTypeIndex_, data.mDataIndex_);
    if (!current || current->mQualityType_ >= qType) return current;
    for (int step = 0; step < kMaxForgeSteps && current->mForgeIndex_ >= 0; ++step) {
        auto next = BaseItemData::CreateBaseItem<BaseEquipmentData>(data.mDataTypeIndex_, current->mForgeIndex_);
        if (!next) break;
        current = std::move(next);
        if (current->mQualityType_ == qType) break;
    }
    return current;
}

void GameManager::SetBlueEquipSupplyData() {
    mSupplyEquipments_.clear();
    if (!mRunningData_) return;
    // Tries in turn the worn piece, the first listed piece of that kind at blue or below, and row
    // 2 of the fallback table. A worn purple weapon, for instance, is passed over for a lower one
    // in the list, which is then climbed towards blue.
    const auto blueOfLine = [this](EquipGoodPos slot, GoodType kind, int fallbackTable) -> std::pair<int, int> {
        auto held = mRunningData_->GetEquipmentByPos<BaseEquipmentData>(slot);
        if (!held || held->mQualityType_ > QualityType::eBlue) {
            held = nullptr;
            for (const auto& piece : mRunningData_->mAllEquipmentsList_) {
                if (piece && piece->mGoodType_ == kind && piece->mQualityType_ <= QualityType::eBlue) {
                    held = piece;
                    break;
                }
            }
        }
        if (!held) return {fallbackTable, 2};
        const auto blue = GetSameTypeBettlerEquipmentByQuality(*held, QualityType::eBlue);
        return blue ? std::pair{blue->mDataTypeIndex_, blue->mDataIndex_} : std::pair{fallbackTable, 2};
    };
    mSupplyEquipments_.push_back(blueOfLine(EquipGoodPos::eWeapon, GoodType::eWeapon, ItemTable::kWeapon));
    mSupplyEquipments_.push_back(blueOfLine(EquipGoodPos::eArmor, GoodType::eAmor, ItemTable::kArmor));
    SaveSupplyInfo(mArchiveData_.get(), true);
}

bool GameManager::SetPurpleEquipSupplyData() {
    mSupplyEquipments_.clear();
    if (!mRunningData_) return false;
    std::map<int, int> owned;
    for (const auto& piece : mRunningData_->mAllEquipmentsList_)
        if (piece && piece->mQualityType_ == QualityType::ePurple) ++owned[CalculateIndex(*piece)];
    std::vector<int> twice;
    // Just an exact pair counts; one or three of a piece do not qualify.
    for (const auto& [key, count] : owned)
        if (count == 2) twice.push_back(key);
    if (!twice.empty()) {
        const int key = twice[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(twice.size())))];
        mSupplyEquipments_.emplace_back(key / 1000, key % 1000);
        return true;
    }
    // In the normal purchase mode a purple piece of row 3 of a random equipment table is offered instead.
    if (mRunningData_->mPurchaseType_ == GameRunningData::PurchaseType::eCommon)
        mSupplyEquipments_.emplace_back(engine::Random::Range(2, 6), 3);
    // Also reached after the random piece was added, so false means no owned pair, not an empty
    // offer.
    return false;
}

void GameManager::CheckShowTokenBuy(engine::GameObject* obj) {
    if (!mRunningData_ || mRunningData_->mHasPassToken_) return;
    const auto* steps = mRunningData_->GetPassAwardList();
    const int total = steps ? static_cast<int>(steps->size()) : 0;
    int claimed = 0;
    const auto bits = static_cast<std::uint32_t>(mRunningData_->mNormalPassBit_);
    // The bit field has 32 places, so a longer list is counted only that far.
    for (int i = 0; i < total && i < 32; ++i)
        if ((bits >> i) & 1u) ++claimed;
    // With 10 steps, 2 claimed goes on with a last tag of false, all 10 with true, and 5 returns
    // here. An empty list returns too.
    if (claimed != 2 && (total == 0 || claimed != total)) return;
    StartCoroutine(WaitShowTokenBuy(obj, claimed != 2));
}

// The Ref turns false once obj is destroyed, which lets the popup follow that object; a null obj
// passes at once.
engine::Routine GameManager::WaitShowTokenBuy(engine::Ref<engine::GameObject> obj, bool lastTag) {
    while (obj) co_await engine::NextFrame();
    OpenWindow<IUI_TokenBuy_Popup>(WindowNames::kUI_TokenBuy_Popup, "PopUp",
                                   [lastTag](IUI_TokenBuy_Popup& popup) { popup.SetmLastTag(lastTag); });
}

}  // namespace game
