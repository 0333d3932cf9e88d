/*
 * Shows a timed offer sent by the server, using a picture that was downloaded earlier.
 * InitWithData must run before Init, because Init leaves at once when the offer, its product or
 * the picture path is missing. The buy button starts the payment, and OnPaymentPayload finishes
 * the job: it records the purchase, leaves, and asks for the offers to be checked again.
 */
#include "screens/offers/UI_DynamicOffer.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/DownloadedImageFile.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture2D.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

// The texture a picture is read into before it takes the picture's own size.
constexpr int kTextureWidth = 670;

constexpr int kTextureHeight = 800;

}  // namespace

std::string UI_DynamicOffer::PicturePath(const std::string& url) {
    // The same file the play page downloaded: one name rule, and only for https addresses with a last part.
    if (!DownloadedImageFile::IsHttps(url) || url.empty() || url.back() == '/') return {};
    return GameManager::ActivityImagePath(url);
}

// Keeps its own copy of the offer, so the caller's message need not outlive the call. One
// equipment entry can turn into several rewards and a goods entry into one or none; equipment
// comes first in the list.
void UI_DynamicOffer::InitWithData(const DynamicOffer& offer) {
    mOfferData = std::make_shared<DynamicOffer>(offer);
    mImgName = PicturePath(offer.imageurl());
    mChargeInfo = OfferPayment::ProductOfPayId(static_cast<int>(offer.payid()));
    mRewards.clear();
    for (const EquipmentItem& e : offer.equipments())
        for (auto& piece : BackEnd::ConvertFrom(e)) mRewards.push_back(std::move(piece));
    for (const GoodsItem& g : offer.goods())
        if (auto item = BackEnd::ConvertFrom(g)) mRewards.push_back(std::move(item));
}

void UI_DynamicOffer::Init() {
    WireOfferWindow(Btn_Close.get(), Panel.get(), [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
    if (!mOfferData || !mChargeInfo || mImgName.empty()) {
        Leave();
        return;
    }
    // The folder is what stands before the last slash: "a/b/c.png" gives "a/b". An offer whose
    // picture file is not on disk is not shown at all.
    const std::string folder = mImgName.substr(0, mImgName.rfind('/'));
    if (!engine::Files::Exists(engine::FileRoot::Persistent, folder) ||
        !engine::Files::IsRegularFile(engine::FileRoot::Persistent, mImgName)) {
        Leave();
        return;
    }
    LoadByIo(mImgName);
    OfferPayment::ShowPrices(mChargeInfo.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            if (mChargeInfo) OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mRewards));
        });
}

void UI_DynamicOffer::LoadByIo(const std::string& path) {
    const auto bytes = engine::Files::ReadAllText(engine::FileRoot::Persistent, path);
    auto* texture = engine::Object::New<engine::Texture2D>(kTextureWidth, kTextureHeight);
    // The tests run in this order so that a file that is absent or above the size limit is not
    // handed to the decoder. The texture already exists by then, so the failure branch has to
    // destroy it.
    if (!bytes || bytes->size() > DownloadedImageFile::kMaxBytes || !texture->LoadImage(*bytes)) {
        engine::Log::Warning("UI_DynamicOffer: the picture does not decode; it stays empty");
        engine::Object::Destroy(texture);
        return;
    }
    if (!Popup) return;
    Popup->SetTexture(texture);
    // Takes its size from the texture, so it must follow SetTexture.
    Popup->SetNativeSize();
}

void UI_DynamicOffer::OnPaymentPayload(const std::string& argument) {
    // Payloads of other products arrive here too and are dropped by comparing pay ids.
    if (!mChargeInfo || OfferPayment::PayIdOf(argument) != mChargeInfo->payID) return;
    if (GameManager* gm = LiveGameManager()) {
        // The purchase is stored under the pay id with the offer's start time as value. It is
        // written before the refresh event below, so listeners that check the offers find it in
        // place.
        gm->mDynamicOfferPayIdLocalSaveDic_[mChargeInfo->payID] =
            mOfferData ? static_cast<std::int64_t>(mOfferData->starttime()) : 0;
        gm->SaveSection("SaveChargePointInfo", gm->mArchiveData_.get(), false, false);
    }
    Leave();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kCheckDynamicOffers);
}

void UI_DynamicOffer::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_DynamicOffer);

}  // namespace game
