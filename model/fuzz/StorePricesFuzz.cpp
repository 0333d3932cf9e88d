// The store's product data: any bytes as the SDK's answer, taken over by the player model's products of the
// packaged table (and every price text re-priced). A damaged answer is logged and keeps the prices the products
// had, never a crash; each store price text of the input is also run through ReplacePrice2 and ReplacePrice.
// seeds: model/tests/PriceTest.cpp
// dict: json
#include "model/GameRunningData.h"
#include "tests/support/FuzzTarget.h"
#include "tests/support/PackagedModelHost.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Store {
    game::GameRunningData* model = nullptr;
    std::string answer;

    Store() {
        auto* host = &testsupport::StartPackagedModelHost();
        if (host->mEditorDataVorn_) host->mEditorDataVorn_->LoadData(false);
        model = host->mRunningData_.get();
        game::GameRunningData::SetPaymentDataSource([this] { return answer; });
        if (host->mEditorDataVorn_) model->InitChargePointInfos();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Store store;
    store.answer = std::string(testsupport::FuzzText(data, size));
    store.model->ParsePaymentData(true);
    for (const auto& [payId, info] : store.model->GetChargePointInfos()) {
        (void)game::GameRunningData::ReplacePrice2(info->price_real, "12,34");
        (void)store.model->ReplacePrice(info->price_real, "1.5");
    }
    (void)game::GameRunningData::ReplacePrice2(store.answer, "10");
    return 0;
}
