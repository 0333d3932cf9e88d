/*
 * Builds one full-screen canvas for each UI layer in the packaged registry and raycasts the middle
 * of them to see which is drawn on top. The helper puts each canvas on a named sorting layer with
 * a given order, and the test hands out orders that contradict the layer sequence. The hits, read
 * top first, must then follow the registry and not the orders.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/UI_LayerRegisterData.h"
#include "ui/VelkData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

class SortingLayersTest : public testsupport::EngineTest {
protected:
    // A full-screen image on its own root canvas.
    static void MakeLayerCanvas(const std::string& name, const std::string& sortingLayer, int order) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingLayerName(sortingLayer);
        canvas->SetSortingOrder(order);
        go->AddComponent<engine::GraphicRaycaster>();
        canvas->UpdateRootRect();
        GameObject* image = GameObject::Create(name + "_Image", go->transform(), true);
        auto* rt = dynamic_cast<engine::RectTransform*>(image->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        image->AddComponent<engine::Image>();
    }
};

// Windows of a later layer draw above those of an earlier one whatever their orders: the order counter only
// sorts windows inside one layer.
TEST_F(SortingLayersTest, PackagedLayersDrawInRegistryOrderWhateverTheirSortingOrders) {
    // The engine's layer list must equal the project settings entry by entry, since the position
    // in that list decides what is drawn above what.
    const nlohmann::json& declared = engine::ProjectSettings::raw().at("sortingLayers");
    EXPECT_EQ(engine::SortingLayer::layers(), declared.get<std::vector<std::string>>());

    engine::Ref<game::UI_LayerRegisterData> layers = game::LoadVelkData<game::UI_LayerRegisterData>();
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->dataList_.size(), 3u);
    std::vector<std::string> expectedTopFirst;
    int order = 0;
    for (const auto& layer : layers->dataList_) {
        EXPECT_TRUE(engine::SortingLayer::Exists(layer.sortingLayer_)) << layer.sortingLayer_;
        // Orders fall as layers rise: Common gets 100, PopUp 60 and TopMost 20. If the order
        // outranked the layer, Common would come out on top and the test would fail.
        MakeLayerCanvas(layer.registName_, layer.sortingLayer_, 100 - 40 * order++);
        // Inserting at the front reverses the registry, which lists its lowest layer first.
        expectedTopFirst.insert(expectedTopFirst.begin(), layer.registName_ + "_Image");
    }
    EXPECT_EQ(expectedTopFirst, (std::vector<std::string>{"TopMost_Image", "PopUp_Image", "Common_Image"}));

    const auto hits = engine::EventSystem::EnsureCurrent()->RaycastAll({540, 960});
    std::vector<std::string> drawnTopFirst;
    for (const auto& hit : hits) drawnTopFirst.push_back(hit.gameObject->name());
    EXPECT_EQ(drawnTopFirst, expectedTopFirst);
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
