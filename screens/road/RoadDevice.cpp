/*
 * Builds the scripted SDK for the packaged road and fills in a missing payload key and IV. A key
 * already in the settings is left alone, together with its IV.
 */
#include "screens/road/RoadDevice.h"

#include "framework/sdk/NimboFakeDevice.h"
#include "online/OnlineSettings.h"
#include "platform/sdk/FakeSdk.h"

#include <cstddef>
#include <random>
#include <string>

namespace game {

std::shared_ptr<engine::SdkBackend> MakeRoadDevice() {
    auto fake = std::make_shared<engine::FakeSdk>();
    NimboFakeDevice::Script(*fake);
    return fake;
}

void KeyTheRoadDevicesStore() {
    if (!OnlineSettings::Get().payloadKey.empty()) return;
    std::random_device device;
    // Two hex digits make a byte, so 32 digits spell 16 bytes.
    const auto hex = [&device](std::size_t digits) {
        std::string out;
        for (std::size_t i = 0; i < digits; ++i) out += "0123456789abcdef"[device() % 16];
        return out;
    };
    OnlineSettings keyed = OnlineSettings::Get();
    keyed.payloadKey = hex(32);
    keyed.payloadIv = hex(32);
    OnlineSettings::Set(keyed);
}

}  // namespace game
