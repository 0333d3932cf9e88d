#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/extenders/BaseComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The main menu's pager: pages side by side in a horizontal scroll view's content, 1.5 viewport widths
// apart; the finger drags the content and the pager snaps to a page on release, or a tap on a tab jumps there.
// A page may have an inner vertical list the pager scrolls itself, with rubber-band ends and inertia. The tab
// bar gives the current tab two cells of n + 1 and re-arranges itself with short animations.
class HVPageView : public BaseComponent {
public:
    using PageDelegate = engine::Event<int, engine::GameObject*>;
    // The answer of the last listener is taken: the page's inner vertical scroll view, or none.
    using PageChangeDelegate = std::function<engine::ScrollRect*(int page, bool locked)>;
    static constexpr const char* kCountError = "参数错误:页面个数不对";
    static constexpr int kLockTab = 4;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kTabTime = 0.3f;
    static constexpr float kRubberBand = 550;
    static constexpr float kFlickSpeed = 5;

    static bool& sEnableTapAction_();
    static bool& sEnableDragAction();
    static engine::Rect& sTapControlRect_();

    PageDelegate OnPageEnterEvent;
    PageDelegate OnPageExitEvent;
    PageDelegate OnPageLockEvent;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::ScrollRect> _hContainer;
    engine::Ref<engine::GameObject> _tabbar;
    engine::Ref<engine::GameObject> _selectTab;
    int _pageCount = 0;
    engine::Ref<engine::Sprite> lockImage;
    std::vector<engine::Ref<engine::GameObject>> Pages;
    std::vector<engine::Ref<engine::GameObject>> Bars;
    std::vector<engine::Ref<engine::GameObject>> Icons;
    std::vector<engine::Ref<engine::Sprite>> IconsSprites;
    std::vector<engine::Ref<engine::Sprite>> IconsDisableSprites;
    std::vector<bool> LockFlags;
    std::vector<engine::Ref<engine::GameObject>> IPhoneXAdaptUI;
    std::vector<engine::Ref<engine::RectTransform>> DontDragPageArea;
    engine::Ref<engine::AudioClip> mTabTapSound_;
    engine::Vector2 mOldPosition;
    int _startPage = -1;
    int _currentPage = -1;
    bool mNeedCaculate = false;
    bool _isScollV = false;
    engine::Ref<engine::ScrollRect> mVScrollRect;
    bool _isDownOnScrollV = true;
    float _dragSpeed = 0;
    bool _canMove = false;
    bool _tapTabbar = false;
    bool _tapDontDragPageArea = false;
    bool mHadDrag_ = false;

    int PageCount() const { return _pageCount; }
    void SetPageCount(int k);
    int StartPage() const { return _startPage; }
    void SetStartPage(int v);
    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int v);
    void OpenMenu(int index);
    void _SelectTab(int page, bool animated);
    void _SelectLabel(int page);
    void AdaptIPhoneX();
    static bool isIPhoneX();
    engine::Vector2 transforPointer(engine::RectTransform* rect, engine::Vector2 screenPoint);
    bool checkRectContainsPointer(engine::RectTransform* rect, engine::Vector2 screenPoint);
    void AddTo(engine::Transform* parent);
    int AddPageChangeListener(PageChangeDelegate listener);
    void RemovePageChangeListener(int id);

    // Driven by the scene's pointer tracker.
    void OnPointerDown(engine::Vector2 position);
    void OnPointerUp(engine::Vector2 position);
    void OnDrag(engine::Vector2 delta);
    void DragPage();

    // Where the content rests for page p: -w (1.5 p + 0.5).
    float PagePosition(int page) const;
    engine::GameObject* Tabbar();
    engine::GameObject* SelectTab();

    static void Reflect(engine::TypeBuilder<HVPageView>& t);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::ScrollRect* HContainer();
    engine::RectTransform* ScrollContent();
    float ViewWidth();
    void DragStep(engine::Vector2 screenPosition);
    void ReleaseInnerList();
    engine::ScrollRect* RaisePageChange(int page, bool locked);
    engine::Routine ShowOnlyStartPage();
    static engine::GameObject* Child(engine::GameObject* go, const char* name);

    std::vector<std::pair<int, PageChangeDelegate>> pageChangeListeners_;
    int nextListenerId_ = 0;
    std::vector<engine::Subscription> trackerSubscriptions_;
};

}  // namespace game
