#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ItemEnums.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BaseItemData;
class GameManager;
class GameRunningData;
class UI_EventExtend;

// What tells the two holiday exchanges apart.
struct HolidayKind {
    const char* window;
    ItemType token;
    int shopRow;  // table 77
    std::vector<int>& (*exchangeTimes)(GameManager&);
    const char* saver;
    const char* redeemMore;
    const char* refreshState;
    int firstPack;  // charge point types firstPack … firstPack + 4
    const char* reason;
    bool tracks;    // "ChristmasShow", "ChristmasUse", "ChristmasReward_{0}"
    bool graceDay;  // after the end, the time left of one more day instead of the dates
    // The event's start and end (ms); false without a record.
    bool (*times)(const GameRunningData&, std::uint64_t& start, std::uint64_t& end);
};

// The holiday exchange window: exchange rows of table 77, the token packs, the exchange-several panel and the
// rule panel. The two holidays are this window over their own template and `HolidayKind`.
// Holder base of: UI_Holiday_Christmas UI_Holiday_ChineseNewYear
class HolidayExchangeWindow : public UI_WindowBase {
public:
    enum class PopType { eRule = 0, eExchange = 1, eNone = 2 };
    static constexpr std::uint64_t kGraceMs = 86'400'000;

    // One exchange row: table, row, count, price, limit.
    std::vector<std::array<int, 5>> mExchangeDataList;
    int mExchangeIndex = 0;
    int mMoreCount = 1;
    int mMaxCount = 0;
    std::shared_ptr<BaseItemData> mReward;
    engine::Ref<engine::GameObject> mItemObj;
    engine::Ref<engine::GameObject> mEquipObj;
    PopType ActType = PopType::eNone;

    void Init() override;
    void InitExchangeData();
    void InitUI();
    void RefreshExchangeMoreUI(int index);
    void OprateRuleDes();
    void OprateRedeemMore();
    engine::Routine WaitToModifyScrollPos();
    // The quantity of the panel, kept within 1 and the largest allowed; written back into the number field.
    void SetMoreCount(int count);
    // Spends the tokens and grants the chosen quantity; false (nothing changed) when the tokens or the limit
    // no longer allow it.
    bool Exchange();
    int Tokens() const;
    const HolidayKind& Kind() const { return KindOf(); }

    // The children of one template, by their holiday's names; raw pointers for the one call.
    struct Controls {
        UI_EventExtend* panel = nullptr;
        engine::Button* close = nullptr;
        engine::Text* time = nullptr;
        engine::Text* timeOver = nullptr;
        engine::Text* tokenCount = nullptr;
        engine::Button* info = nullptr;
        engine::GameObject* rowTemplate = nullptr;
        engine::ScrollRect* scroll = nullptr;
        engine::Transform* rowList = nullptr;
        engine::GameObject* packTemplate = nullptr;
        engine::Transform* packList = nullptr;
        UI_EventExtend* morePanel = nullptr;
        engine::Transform* morePopup = nullptr;
        engine::Button* closeMore = nullptr;
        engine::Text* own = nullptr;
        engine::Transform* rewardPos = nullptr;
        engine::Button* minus = nullptr;
        engine::Button* plus = nullptr;
        engine::Button* maximum = nullptr;
        engine::InputField* input = nullptr;
        engine::Button* redeem = nullptr;
        UI_EventExtend* rulePanel = nullptr;
        engine::Transform* rulePopup = nullptr;
        engine::Button* closeRule = nullptr;
    };

protected:
    virtual Controls Bound() = 0;
    virtual const HolidayKind& KindOf() const = 0;
    // Binds one holiday's exchange row or pack button copied from its template.
    virtual void InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) = 0;
    virtual void InitPack(engine::GameObject& pack, int chargeType) = 0;

    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& argument) override;
    void Leave();
    void OnBack();
    void RefreshTokens();
    void RefreshTime();
    void Toggle(UI_EventExtend* panel, engine::Transform* popup, engine::Button* close);
    void ShowReward(engine::Transform* anchor);
    GameManager* mGm = nullptr;
    bool closed_ = false;
};

// What the two holiday windows bind alike.
namespace holiday {

template <class Record>
bool TimesOf(const std::shared_ptr<Record>& record, std::uint64_t& start, std::uint64_t& end) {
    if (!record) return false;
    start = record->starttime();
    end = record->endtime();
    return true;
}

template <class C>
engine::Transform* At(const engine::Ref<C>& ref) {
    return ref ? ref->transform() : nullptr;
}

// The children both templates name alike.
template <class Holder>
HolidayExchangeWindow::Controls Common(Holder& h) {
    HolidayExchangeWindow::Controls c;
    c.close = h.Btn_Close_Redeem.get();
    c.time = h.Text_Time.get();
    c.info = h.Btn_Info.get();
    c.scroll = h.ExchangeScrollView.get();
    c.rowList = At(h.Redeem_ItemList);
    c.morePopup = At(h.PopupRedeemMore);
    c.closeMore = h.Btn_Close_RedeemMore.get();
    c.rewardPos = At(h.Reward_Item_Pos);
    c.minus = h.Btn_Minus.get();
    c.plus = h.Btn_Plus.get();
    c.maximum = h.Btn_Maximum.get();
    c.input = h.Bg_Input_Num.get();
    c.redeem = h.Btn_Redeem.get();
    c.rulePopup = At(h.PopupRule);
    c.closeRule = h.Btn_Close_Rule.get();
    return c;
}

template <class Row>
void BindRow(engine::GameObject& row, const std::array<int, 5>& data, int index) {
    auto* r = row.GetComponent<Row>();
    if (!r) r = row.AddComponent<Row>();
    r->InitWithData(data, index);
}

template <class Pack>
void BindPack(engine::GameObject& pack, int chargeType) {
    auto* p = pack.GetComponent<Pack>();
    if (!p) p = pack.AddComponent<Pack>();
    p->InitWithData(chargeType);
}

}  // namespace holiday

}  // namespace game
