#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ScrollRect.h"

#include <functional>

namespace game {

// Makes a horizontal scroll view of equal-width cells come to rest with one cell in place (content x = -i x
// cellWidth shows cell i) and reports the cell shown. After a release it coasts until the content moves less
// than 20 between two checks 5 frames apart, then, inside the cell range, glides to the nearest cell; at or
// past either end it leaves the content to the scroll view's elasticity.
class ScrollRectCenter : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    using IndexChanged = std::function<void(int oldIndex, int newIndex)>;

    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::Transform> _content;
    float cellWidth = 420;
    float MoveToCenterSpeed = 5;
    int cellCount = 0;
    int timeSpace = 0;
    bool _isUpdatting = false;
    bool _isScrollStoped = false;
    bool _isCentering = false;
    float targetPosX = 0;
    float lastPosX = 0;

    int CurIndex() const { return curIndex_; }
    void SetCurIndex(int i) { curIndex_ = i; }
    const IndexChanged& OnIndexChanged() const { return onIndexChanged_; }
    void SetOnIndexChanged(IndexChanged handler) { onIndexChanged_ = std::move(handler); }
    virtual int CellCount() const;
    void SetCellCount() { cellCount = CellCount(); }
    void ScrollToIndex(int index);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<ScrollRectCenter>& t);

protected:
    void Awake() override;
    void Update() override;
    // The cells the centring counts: the content's children here.
    virtual int CenteringCellCount() const { return cellCount; }
    virtual void BeforeCentring(float /*x*/) {}
    bool ready_ = false;

private:
    float ContentX() const;
    void TrackIndex(float x);

    int curIndex_ = -1;
    IndexChanged onIndexChanged_;
};

}  // namespace game
