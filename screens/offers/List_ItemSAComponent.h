#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

class KAC;

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ChargePointInfo;

// A row of the all-purchases list: a store product by its kind, or a server gift pack.
class List_ItemSAComponent : public engine::Behaviour {
public:
    int mIndex_ = -1;
    std::shared_ptr<KAC> mData;
    std::vector<std::shared_ptr<BaseEquipmentData>> mEquipDataList;
    std::vector<std::shared_ptr<BaseItemData>> mRewards;
    std::vector<engine::Ref<engine::GameObject>> mIcons;
    std::shared_ptr<ChargePointInfo> mProduct;

    void init(int chargeType);
    void InitWithData(const KAC& kac, int number);
    // False when nothing went to the store (no product, no contents).
    bool Buy();

    static void Reflect(engine::TypeBuilder<List_ItemSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    engine::GameObject* Cell() const;
    void ShowTitle(const std::string& fallback);
    void ShowCell(const std::shared_ptr<BaseItemData>& item);
    void AddIcon(const std::shared_ptr<BaseItemData>& item);
    enum class Pay { None, Goods, Equipment, Rewards, Pack };
    Pay pay_ = Pay::None;
};

}  // namespace game
