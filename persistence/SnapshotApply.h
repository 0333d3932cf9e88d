#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class BattlePassData;
class EquipmentPackage;
class GemWheelData;
class GoodsItem;
class GoodsPackage;
class Person;
class Stage;
class Talent;

namespace game {

class GameManager;
class ItemData;

// A server player snapshot applied over the local progress (the cloud copy was chosen), or merged with it keeping
// whichever side is further. Each part is checked before it applies: a part the snapshot lacks skips its step.
class SnapshotApply {
public:
    static void CheckPerson(GameManager& gm, const Person* person, bool isModifyLocalArchive);
    static void MergePlayerProgress(GameManager& gm, Person* person);

    static void CheckGold(GameManager& gm, std::uint32_t newGold);
    static void CheckDiamond(GameManager& gm, std::uint32_t newDiamond);
    static void CheckStage(GameManager& gm, const Stage& stage);
    // False, with one line, when an item does not convert: nothing is applied then.
    static bool CheckPackages(GameManager& gm, const GoodsPackage& items, const EquipmentPackage& equipments);
    static void CheckPlayer(GameManager& gm, std::uint32_t level, std::uint32_t exp);
    static void CheckTalent(GameManager& gm, const Talent& talent);
    static void CheckBattlePassData(GameManager& gm, const BattlePassData& data);
    static void CheckInner(GameManager& gm, const Person& person);
    static void CheckGemWheelData(GameManager& gm, const GemWheelData& data);

    static void CheckGoods(GameManager& gm, const std::vector<GoodsItem>& items);
    static void CheckGoods(GameManager& gm, const GoodsItem& item);
    static void CheckGoods(GameManager& gm, const std::vector<std::shared_ptr<ItemData>>& itemDatas);

private:
    static void MergeBothWays(GameManager& gm, Person& person);
};

}  // namespace game
