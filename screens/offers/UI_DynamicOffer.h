#pragma once

#include "ui_holders/UI_DynamicOffer_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_DynamicOffer.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

class DynamicOffer;

namespace game {

class BaseItemData;
class ChargePointInfo;

// The server's timed pack: its downloaded picture, the product of its pay id and its goods and equipment.
class UI_DynamicOffer : public UI_DynamicOffer_Generated, public IUI_DynamicOffer {
public:
    static constexpr const char* kName = WindowNames::kUI_DynamicOffer;

    std::shared_ptr<DynamicOffer> mOfferData;
    // The picture's file in the download folder; empty for an address that is not https or ends in "/".
    std::string mImgName;
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    std::vector<std::shared_ptr<BaseItemData>> mRewards;

    void InitWithData(const DynamicOffer& offer) override;
    // Decodes the file at `path` (under the persistent folder) into the picture at its own size; a file that
    // does not decode leaves the picture empty.
    void LoadByIo(const std::string& path);
    void Init() override;
    void Leave();
    // The picture's path for an address, or empty when none may be read (not https, no file name).
    static std::string PicturePath(const std::string& url);

    static void Reflect(engine::TypeBuilder<UI_DynamicOffer>& t) { t.Base<UI_WindowBase>(); }

private:
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game
