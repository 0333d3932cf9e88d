/*
 * Turns the end of a drag into a glide onto a cell. OnEndDrag arms Update, which first waits for
 * the coasting to slow, then picks a target, then eases the content towards it on later frames.
 * ScrollToIndex enters directly at the last stage.
 */
#include "ui/widgets/ScrollRectCenter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr int kTrackEvery = 3;
constexpr int kRestEvery = 5;
constexpr float kRestMove = 20;
constexpr float kArrived = 0.01f;
}  // namespace

void ScrollRectCenter::Awake() {
    _scrollView = GetComponent<engine::ScrollRect>();
    if (!_scrollView) return engine::Log::Error("ScrollRect is null.");
    _content = _scrollView->content();
    if (!_content || !_content->gameObject()->GetComponent<engine::LayoutGroup>())
        return engine::Log::Error("LayoutGroup comment is null.");
    // Stays false when a part is missing, which keeps Update idle.
    ready_ = true;
    // A snapshot used for centring; SetCellCount must be called after cells are added or removed.
    cellCount = CellCount();
}

int ScrollRectCenter::CellCount() const {
    return _content ? _content->childCount() : 0;
}

float ScrollRectCenter::ContentX() const {
    return _content ? _content->localPosition().x : 0.0f;
}

void ScrollRectCenter::TrackIndex(float x) {
    if (!_content || engine::Time::frameCount() % kTrackEvery != 0) return;
    // Rounds to the nearest cell. With width 420, x = -209 gives -0.998 and cell 0, while x = -210
    // gives -1 and cell 1.
    const int n = std::abs(static_cast<int>(std::trunc((x - cellWidth / 2) / cellWidth)));
    if (n == curIndex_ || n >= CellCount()) return;
    // Called before curIndex_ changes, so CurIndex still returns the old cell inside the handler.
    if (onIndexChanged_) onIndexChanged_(curIndex_, n);
    curIndex_ = n;
}

void ScrollRectCenter::Update() {
    if (!ready_) return;
    float x = ContentX();
    TrackIndex(x);
    BeforeCentring(x);
    if (!_isUpdatting) return;
    if (!_isScrollStoped) {
        // Counting starts at 1 after a release, so the first check falls on the fifth update.
        const int checked = timeSpace++;
        if (checked % kRestEvery == 0) {
            if (std::abs(x - lastPosX) < kRestMove)
                _isScrollStoped = true;
            else
                lastPosX = x;
        }
        if (!_isScrollStoped) return;
    }
    if (!_isCentering) {
        const int count = CenteringCellCount();
        // Both ends are excluded: three cells of 420 glide only for x between -840 and 0. There, x
        // = -650 gives floor(1.55 + 0.5) = 2 and the target -840.
        if (x < 0 && x > -cellWidth * static_cast<float>(count - 1)) {
            targetPosX = -cellWidth * std::floor(std::abs(x) / cellWidth + 0.5f);
            _isCentering = true;
        } else {
            _isUpdatting = false;
        }
        return;
    }
    // The clamp keeps a long frame from overshooting. At speed 5 a frame of 0.02 s covers a tenth
    // of the remaining way.
    const float t = std::clamp(MoveToCenterSpeed * static_cast<float>(engine::Time::unscaledDeltaTime()), 0.0f, 1.0f);
    x = engine::Mathf::Lerp(x, targetPosX, t);
    engine::Vector3 p = _content->localPosition();
    p.x = x;
    _content->SetLocalPosition(p);
    if (std::abs(x - targetPosX) < kArrived) _isUpdatting = false;
}

void ScrollRectCenter::ScrollToIndex(int index) {
    targetPosX = -static_cast<float>(index) * cellWidth;
    _isCentering = _isUpdatting = _isScrollStoped = true;
}

void ScrollRectCenter::OnBeginDrag(engine::PointerEventData& /*e*/) {
    // Stops a running glide so that it does not pull against the finger.
    _isUpdatting = false;
}

void ScrollRectCenter::OnEndDrag(engine::PointerEventData& /*e*/) {
    timeSpace = 1;
    _isUpdatting = true;
    _isScrollStoped = false;
    _isCentering = false;
    lastPosX = ContentX();
}

void ScrollRectCenter::Reflect(engine::TypeBuilder<ScrollRectCenter>& t) {
    t.Field("cellWidth", &ScrollRectCenter::cellWidth);
    t.Field("MoveToCenterSpeed", &ScrollRectCenter::MoveToCenterSpeed);
}

ENGINE_REGISTER_TYPE(ScrollRectCenter);

}  // namespace game
