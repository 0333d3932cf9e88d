#pragma once

#include "ui_holders/Panel_Mail_RewardSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

class Email;

namespace game {

class BaseItemData;

// A mail with an attachment: its rewards as icons and the claim, which the controller answers at once.
class Panel_Mail_RewardSAComponent : public Panel_Mail_RewardSAComponent_Generated {
public:
    static constexpr const char* kGoodsAction = "get_email_reward";
    static constexpr const char* kEquipmentAction = "email_reward";

    std::shared_ptr<Email> mMail_;
    std::vector<std::shared_ptr<BaseItemData>> mRewards_;

    void ShowMail(const Email& mail);
    void CloseThis();
    void Claim();

    static void Reflect(engine::TypeBuilder<Panel_Mail_RewardSAComponent>&) {}

protected:
    void Awake() override;

private:
    void OnClaimed(const std::shared_ptr<std::vector<std::shared_ptr<BaseItemData>>>& rewards);
    void ClearIcons();
};

}  // namespace game
