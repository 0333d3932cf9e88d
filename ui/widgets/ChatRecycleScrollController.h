#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RecyclingScroller.h"
#include "ui/links/ChatLinks.h"

#include <memory>
#include <vector>

namespace game {

// The sizing side of the chat message list: 85 for a message of at most one line, 24 more per further line. It
// offers no cell view and never becomes its scroller's delegate; a new list of more than five messages jumps
// to its end.
class ChatRecycleScrollController : public engine::Behaviour, public engine::IRecyclingScrollerDelegate {
public:
    engine::Ref<engine::RecyclingScroller> mScroller_;
    engine::Ref<engine::GameObject> mChatOthersPrefab_;
    engine::Ref<engine::GameObject> mChatOneselfPrefab_;
    std::vector<std::shared_ptr<IAerixMqttMsg>> mData_;

    void SetData(const std::vector<std::shared_ptr<IAerixMqttMsg>>& list);
    int GetNumberOfCells(engine::RecyclingScroller* s) override;
    float GetCellViewSize(engine::RecyclingScroller* s, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingScroller*, int, int) override { return nullptr; }

    static void Reflect(engine::TypeBuilder<ChatRecycleScrollController>& t);

private:
    bool hasData_ = false;
};

}  // namespace game
