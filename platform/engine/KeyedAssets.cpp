/*
 * Wraps a resource load in a request that also reports success or failure, with a null asset
 * meaning failure. The inner load's completion callback finishes the outer request, which the
 * callback's captured pointer keeps alive until then.
 */
#include "platform/engine/KeyedAssets.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace engine {

void KeyedAssetRequest::Internal_Finish(Object* asset) {
    Internal_SetAsset(asset);
    status_ = asset ? Status::Succeeded : Status::Failed;
    Complete();
}

std::shared_ptr<KeyedAssetRequest> KeyedAssets::LoadAsync(std::string_view key, AssetKind kind,
                                                          Object* (*pick)(Object*)) {
    auto request = std::make_shared<KeyedAssetRequest>();
    if (key.empty()) {
        // Posted rather than finished here, so the caller holds the request before it completes.
        MainThread::Post([request] { request->Internal_Finish(nullptr); });
        return request;
    }
    const auto load = Resources::LoadAsyncAs(key, kind, pick);
    load->OnCompleted([request](AsyncOperation* op) {
        Object* asset = static_cast<ResourceRequest*>(op)->asset();
        if (!asset) Log::Debug("KeyedAssets: a key did not load");
        request->Internal_Finish(asset);
    });
    return request;
}

}  // namespace engine
