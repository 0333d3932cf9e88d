#include "screens/menu/SocialProfile.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboJson.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "ui/widgets/TopMenu.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

void ReadSocialProfile(::FbInformation& fb) {
    // The SDK's own JSON reader: depth-limited, and never throws.
    const std::optional<NimboJson::Node> parsed = NimboJson::Deserialize(NimboSdk::Instance().Me());
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning("ReadSocialProfile: the social profile is not a JSON object; nothing changes");
        return;
    }
    const NimboJson::Node& me = *parsed;
    if (me.contains("id") && me["id"].is_string()) fb.set_fbid(me["id"].get<std::string>());
    if (me.contains("name") && me["name"].is_string()) fb.set_fbname(me["name"].get<std::string>());
    if (!me.contains("picture") || !me["picture"].is_string()) return;
    const std::string picture = me["picture"].get<std::string>();
    if (picture == fb.fbpicture()) return;
    // The old picture's cached file goes; its name comes from the one path function, never from the address.
    if (fb.fbpicture().rfind("https://", 0) == 0) {
        std::error_code ec;
        std::filesystem::remove(
            std::filesystem::path(GameManager::GetFBImageSavePath()) / TopMenu::AvatarFileName(fb.fbpicture()), ec);
    }
    fb.set_fbpicture(picture);
}

}  // namespace game
