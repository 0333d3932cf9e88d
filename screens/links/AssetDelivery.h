#pragma once

#include "screens/links/IAssetDelivery.h"
#include "screens/links/PackagedAssetDelivery.h"

#include <memory>
#include <utility>

namespace game {

struct AssetDelivery {
    // The installed delivery: the game's PackagedAssetDelivery unless a test put another in its place.
    static IAssetDelivery& Get() {
        std::unique_ptr<IAssetDelivery>& d = Installed();
        if (!d) d = std::make_unique<PackagedAssetDelivery>();
        return *d;
    }
    // Gives back the one it replaces, so a test can put the program's own back.
    static std::unique_ptr<IAssetDelivery> Install(std::unique_ptr<IAssetDelivery> delivery) {
        return std::exchange(Installed(), std::move(delivery));
    }

private:
    static std::unique_ptr<IAssetDelivery>& Installed() {
        static std::unique_ptr<IAssetDelivery> delivery;
        return delivery;
    }
};

}  // namespace game
