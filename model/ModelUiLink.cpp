/*
 * Adapts the player model to the interface that ui code calls. One object holds a reference to the
 * model and registers itself with the link for its whole life, so dropping the handle that owns it
 * ends the ui's access. Calls going in unwrap ui views back to model objects or convert callbacks.
 * Results coming out are mostly wrapped in views or copied into plain values.
 */
#include "model/ModelUiLink.h"

#include "model/GameRunningData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/records/StageData.h"
#include "platform/engine/Sprite.h"
#include "protocol/Plane.pb.h"
#include "ui/links/IGameRunningData.h"

namespace game {

namespace {

// The returned function is never empty, even for an empty callback; the test inside turns that
// case into a call that does nothing.
BaseItemData::SpriteCallback IntoRef(SpriteCallback callback) {
    return [callback = std::move(callback)](engine::Sprite* sprite) {
        if (callback) callback(engine::Ref<engine::Sprite>(sprite));
    };
}

class ModelUiLink final : public IGameRunningData {
public:
    explicit ModelUiLink(GameRunningData& m) : m_(m), binding_(Link<IGameRunningData>::Bind(*this)) {}

    std::shared_ptr<IBaseItemData> CreateBaseItem(int type, int index, int count, bool consumeExpCount,
                                                  int sortIndex) override {
        return BaseItemView::Of(m_.CreateBaseItem(type, index, count, consumeExpCount ? 1 : 0, sortIndex));
    }
    void GetBackIconByType(QualityType type, SpriteCallback callback) override {
        m_.GetBackIconByType(type, IntoRef(std::move(callback)));
    }
    void GetTypeBackIconByType(QualityType type, SpriteCallback callback) override {
        m_.GetTypeBackIconByType(type, IntoRef(std::move(callback)));
    }
    void GetTypeIconByType(GoodType type, SpriteCallback callback) override {
        m_.GetTypeIconByType(type, IntoRef(std::move(callback)));
    }
    int GetCurRankUpgradeExp() const override { return m_.GetCurRankUpgradeExp(); }
    int GetRankUpgradeExp(int index) const override { return m_.GetRankUpgradeExp(index); }
    void AddBaseItemToStorage(const std::shared_ptr<IBaseItemData>& item, bool localSave,
                              const std::string& diamondEventName) override {
        // When Unwrap yields no model item, nothing is stored and the caller is not told.
        if (auto model = BaseItemView::Unwrap(item)) m_.AddBaseItemToStorage(model, localSave, diamondEventName);
    }
    void AddEquipmentToStorage(const std::shared_ptr<IBaseEquipmentData>& equipment, bool localSave) override {
        // The cast gives null both for a null pointer and for another implementation of the
        // interface, so either one is ignored.
        const auto* view = dynamic_cast<const EquipmentView*>(equipment.get());
        if (view) m_.AddEquipmentToStorage(view->piece(), localSave);
    }
    std::shared_ptr<IBaseEquipmentData> GetEquipmentByPos(EquipGoodPos pos) const override {
        auto piece = m_.GetEquipmentByPos<BaseEquipmentData>(pos);
        // An empty slot comes back as null, never as a view around nothing.
        return piece ? std::make_shared<EquipmentView>(std::move(piece)) : nullptr;
    }
    std::optional<StageDataView> GetCurrentStageData() const override {
        const StageData* stage = m_.GetCurrentStageData();
        if (!stage) return std::nullopt;
        // The two values are copied, so the result stays valid after the model moves to another
        // stage.
        return StageDataView{static_cast<int>(stage->mActivityType_), stage->mWaveCount_};
    }
    std::shared_ptr<IAvatarData> GetCurAvatarData() const override { return m_.GetCurAvatarData(); }
    bool ShowTips(int index, bool canCheckPopGoldDiamond, const std::string& comeFrom) override {
        return m_.ShowTips(index, canCheckPopGoldDiamond, comeFrom);
    }
    void ShowTips(const std::string& text, bool forceShow) override { m_.ShowTips(text, forceShow); }
    int mAchieveStage() const override { return m_.mAchieveStage_; }
    int mAchieveWave() const override { return m_.mAchieveWave_; }
    int mRankLevel() const override { return m_.mRankLevel_; }
    int mRankExp() const override { return m_.mRankExp_; }
    int mStamina() const override { return m_.mStamina(); }
    int mMaxStamina() const override { return m_.mMaxStamina_(); }
    int DiamondCount() const override { return m_.DiamondCount(); }
    int mGold() const override { return m_.GoldCount(); }
    // Builds a new map with plain integer keys on each call; later changes to the model do not
    // show in a map already handed out.
    std::map<int, int> mChangeDict() const override {
        std::map<int, int> pending;
        for (const auto& [type, amount] : m_.mChangeDict_) pending[static_cast<int>(type)] = amount;
        return pending;
    }
    void SetLastOpenedEquipCell(RowCell* cell) override { m_.SetLastOpenedEquipCell(cell); }
    int GetChargeInfoTypeFromPayId(int payId) const override { return m_.GetChargeInfoTypeFromPayId(payId); }
    std::optional<EpicLottoEvent> mEpicLotto() const override {
        if (!m_.mEpicLotto) return std::nullopt;
        return EpicLottoEvent{m_.mEpicLotto->starttime(), m_.mEpicLotto->endtime()};
    }

private:
    // Declared before the binding so that the reference is set before the link can reach this
    // object, and the binding ends first on destruction. The model must outlive this object.
    GameRunningData& m_;
    Link<IGameRunningData>::Binding binding_;
};

}  // namespace

std::shared_ptr<void> BindModelUiLink(GameRunningData& model) {
    // The void pointer still destroys a ModelUiLink, because make_shared fixes the deleter;
    // releasing the last copy therefore unbinds.
    return std::make_shared<ModelUiLink>(model);
}

}  // namespace game
