/*
 * Numbers each video request across the whole process and answers only the newest. Show stores the
 * handlers, subscribes and then asks the SDK. OnEvent drops the subscription of an outdated
 * request, ends the current one on finish or failure, and passes other events on.
 */
#include "controller/services/RewardedVideo.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "platform/engine/Log.h"

#include <utility>

namespace game {

namespace {

// Counting starts at 0 and Show increments first, so the first request is 1 and 0 never names a
// real one.
std::uint64_t& LatestRequest() {
    static std::uint64_t latest = 0;
    return latest;
}

}  // namespace

bool RewardedVideo::IsReady() {
    return NimboSdk::Instance().HasRewardAd(kPlacement);
}

void RewardedVideo::Show(Grant grant, Grant failed, Interim interim, int rewardId) {
    grant_ = std::move(grant);
    failed_ = std::move(failed);
    interim_ = std::move(interim);
    request_ = ++LatestRequest();
    const std::uint64_t request = request_;
    // The subscription comes before ShowRewardAd so that an event raised during that call is
    // heard. The number is captured by value and stays tied to this request.
    token_ = NimboSdkListener::OnAdEvent.Subscribe(
        [this, request](NimboSdk::AdEventType type, int, const std::string&, int) { OnEvent(request, type); });
    if (GameManager* gm = LiveGameManager()) gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    NimboSdk::Instance().ShowRewardAd(kPlacement, rewardId);
}

void RewardedVideo::OnEvent(std::uint64_t request, NimboSdk::AdEventType type) {
    if (request != LatestRequest()) {
        // A later request (this screen's or another's) hears the video now.
        token_.Reset();
        return;
    }
    using T = NimboSdk::AdEventType;
    switch (type) {
        case T::RewardAdShowFinished: {
            token_.Reset();
            Grant grant = std::move(grant_);
            if (grant) GameManager::PushADCloseAction(grant);
            return;
        }
        case T::RewardAdShowFailed: {
            token_.Reset();
            // The handler is moved out before it runs, because it may call Show again and
            // overwrite the member.
            Grant failed = std::move(failed_);
            if (failed) failed();
            return;
        }
        case T::AdShown:
            GameManager::SetIsADShowing(true);
            break;
        case T::AdClosed:
            GameManager::SetIsADShowing(false);
            break;
        default:
            break;
    }
    // A copy: the handler may close the screen that owns this request.
    const Interim interim = interim_;
    if (interim) interim(type);
}

}  // namespace game
