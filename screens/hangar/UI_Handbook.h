#pragma once

#include "ui_holders/UI_Handbook_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class BaseEquipmentData;
class StageSkill;

// The catalogue of every weapon, armor, microchip, wingman and battle skill, with what the player owns; a tap
// shows an entry's description beside it, masked for what the player does not own.
class UI_Handbook : public UI_Handbook_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Handbook;
    static constexpr const char* kCellName = "AABB";
    static constexpr float kCell = 150;
    static constexpr int kColumns = 4;

    static inline std::vector<std::shared_ptr<BaseEquipmentData>> WeaponGoodDatas;
    static inline std::vector<std::shared_ptr<BaseEquipmentData>> ArmorGoodDatas;
    static inline std::vector<std::shared_ptr<BaseEquipmentData>> MicrochipGoodDatas;
    static inline std::vector<std::shared_ptr<BaseEquipmentData>> WingmanGoodDatas;
    static inline std::vector<std::shared_ptr<StageSkill>> StageSkills;
    static inline bool IsInitialData = false;
    static inline int mPageIndex = 0;
    static inline int mEquipPageIndex = 0;

    std::shared_ptr<BaseItemData> mCurrentShowData;
    engine::Ref<engine::Transform> mEquipItemContainer;
    engine::Ref<engine::Transform> mSkillItemContainer;
    engine::Vector2 ItemSize;
    engine::Vector2 DescBoxSize;
    std::string mSkillText;
    bool mSkillTextKept = false;

    static int PageIndex() { return mPageIndex; }
    void SetPageIndex(int index);
    static int EquipPageIndex() { return mEquipPageIndex; }
    void SetEquipPageIndex(int index);

    static void InitDatas();
    // Forgets the catalogue and the tabs, as a new run of the game starts.
    static void Internal_Reset();
    void ShowItemDesc(const std::shared_ptr<BaseItemData>& data, bool isOwned, engine::RectTransform* target);

    // "?" for every character of each line; the line breaks stay.
    static std::string Mask(const std::string& text);
    // Where the description box goes for a cell at P whose viewport point is V: below an upper cell, above a lower
    // one, and shifted towards the screen's middle.
    static engine::Vector3 DescBoxPosition(engine::Vector3 p, engine::Vector3 v, engine::Vector2 item,
                                           engine::Vector2 box);

    static void Reflect(engine::TypeBuilder<UI_Handbook>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Init() override;

private:
    void RefreshContent();
    void LoadEquipPage();
    void LoadSkillPage();
    void ResetScroll(engine::ScrollRect* scroll);
    void CloseWindow();
    bool Owned(const BaseItemData& item) const;

    bool closed_ = false;
};

}  // namespace game
