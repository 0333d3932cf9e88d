#pragma once

#include "platform/sdk/Sdk.h"

#include <memory>

namespace game {

// The scripted device the packaged road plays on: purchases, videos and sign-in succeed. It is the run's own
// store and echoes each payment's payload back, so when the settings carry no payload key the run gets one made
// for it (none is built in or stored).
std::shared_ptr<engine::SdkBackend> MakeRoadDevice();
// Gives the payment payload's cipher a key made for this run, unless the settings carry one.
void KeyTheRoadDevicesStore();

}  // namespace game
