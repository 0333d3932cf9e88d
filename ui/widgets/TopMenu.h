#pragma once

#include "ui_holders/TopMenu_Generated.h"

#include "framework/sdk/DownloadedImageFile.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/PaymentListener.h"

#include <cstddef>
#include <string>

namespace game {

// The player strip of a window: avatar (a tap opens the profile), level and experience bar, medal badge,
// stamina, gold and diamonds. Amounts granted with a delayed display are held back until they land.
class TopMenu : public TopMenu_Generated {
public:
    // A downloaded avatar picture larger than this is neither written nor read (DownloadedImageFile's cap).
    static constexpr std::size_t kAvatarMaxBytes = DownloadedImageFile::kMaxBytes;

    bool PopPlayerInfo = true;

    void InitUI();
    void RefreshAvatar();
    void RefreshTopInfo();
    // The player's avatar into `image`: the social picture (https only, downloaded once) or the profile's.
    static void ShowAvatar(engine::Image* image);
    // Stamina ("{0}/{1}"), diamonds and gold, leaving out amounts still on their way to the bar.
    static void ShowBalances(engine::Text* stamina, engine::Text* diamonds, engine::Text* gold);
    // The avatar file of a picture address: DownloadedImageFile's name, inside the download folder.
    static std::string AvatarFileName(const std::string& url);

    static void Reflect(engine::TypeBuilder<TopMenu>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMedal();
    std::string levelFormat_;
    PaymentListener payments_;
};

}  // namespace game
