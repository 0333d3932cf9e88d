/*
 * Tests the editor's record types: flag sets, value lists, AI and wave assets, name lists, actor
 * parameters, the screen-to-world mapping and two components. Some tests create their records in
 * memory, others load packaged assets through Resources. The latter also require an error count of
 * zero in the fixture's log, since a load can return an object and still report problems; the log
 * text is printed on failure.
 */
#include "framework/data/AIDataStruct.h"
#include "framework/data/ActorFlags.h"
#include "framework/data/ActorParameter.h"
#include "framework/data/ActorTypeList.h"
#include "framework/data/AffineTransformation.h"
#include "framework/data/BulletGroupList.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/ListContainer.h"
#include "framework/data/ParticleLoader.h"
#include "framework/data/SceneAsset.h"
#include "framework/data/SceneList.h"
#include "framework/data/TypeElement.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using EditorRecords = testsupport::EngineTest;

TEST_F(EditorRecords, FlagsAreBitsOfABitSet) {
    auto* flags = engine::DataAsset::CreateInstance<ActorFlags>();
    // Added only to be cleared: Flying must then take index 0, and the later lookup of Armored
    // must fail.
    flags->AddFlags("Armored", 9, false);
    flags->Clear();
    flags->AddFlags("Flying", 3, true);
    // Flying is bit 3 and on by default, so the default value is 1 << 3, which is 8.
    EXPECT_EQ(flags->DefaultValue(), 8);
    EXPECT_TRUE(flags->GetValueOfFlag(0, 8));
    // 7 has bits 0 to 2 set and lacks bit 3.
    EXPECT_FALSE(flags->GetValueOfFlag(0, 7));
    EXPECT_TRUE(flags->GetValueOfFlag("Flying", 8));
    // -1 has all bits set, so false can only come from the name being gone after Clear.
    EXPECT_FALSE(flags->GetValueOfFlag("Armored", -1));
    // Bit 35 wraps within 32 bits: 35 mod 32 is 3, which gives 8 again. As this flag is not on by
    // default, the default value stays as it was.
    flags->AddFlags("Wrapped", 35, false);
    EXPECT_EQ(flags->GetBitValue(1), 8);
    EXPECT_EQ(flags->DefaultValue(), 8);
    // Two flags exist, at indexes 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(flags->GetBitValue(2), std::out_of_range);
}

TEST_F(EditorRecords, PackagedValueListsAndTheirNames) {
    const auto lists = engine::Resources::Load<ListContainer>(GameDataBuffer::DataListPath);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->GetListNames(), (std::vector<std::string>{"QualityType", "ItemKind"}));
    // The index follows the order of the names above, and an unknown name gives -1 and no
    // exception.
    EXPECT_EQ(lists->GetListIndex("ItemKind"), 1);
    EXPECT_EQ(lists->GetListIndex("Nothing"), -1);
    // Element 1 is the ItemKind list found above. The cast to TypeElement must succeed before its
    // id and name lists can be used.
    const auto kinds = lists->elements.at(1).As<TypeElement>();
    ASSERT_TRUE(kinds);
    kinds->AddElement(9, "Ticket", 4);
    EXPECT_EQ(kinds->elementIds.back(), 9);
    // Names and outputs are parallel lists, so one AddElement call has to extend both.
    EXPECT_EQ(kinds->elementName.size(), kinds->elementOutput.size());
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(EditorRecords, PackagedAiAssetAndWaveList) {
    const auto ai = engine::Resources::Load<AIDataStruct>(GameDataBuffer::AIDataPath);
    ASSERT_TRUE(ai);
    // Stops the test before allAIs[1], because operator[] does not check its index.
    ASSERT_GE(ai->allAIs.size(), 2u);
    EXPECT_EQ(ai->allAIs[1].name, "Straight");
    const AIBlock& block = ai->allAIs[1].allStates.at(0).blocks.at(0);
    EXPECT_EQ(block.conditions.at(0).connectType, 1);
    // Block values are kept as text, so the number is compared as a string.
    EXPECT_EQ(block.success.at(0).valueList.at(0), "180");
    EXPECT_EQ(ai->actionList.at(0).paramValues.at(0).mType, AIDataType::eTypeAIGroup);
    const auto waves = engine::Resources::Load<BulletGroupList>("ScenePrefab/GameWaves/GameWaveList");
    ASSERT_TRUE(waves);
    // Paths and prefab names are parallel lists and must have the same length.
    EXPECT_EQ(waves->assetPaths.size(), waves->prefabNames.size());
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(EditorRecords, NameCaches) {
    auto* actors = engine::DataAsset::CreateInstance<ActorTypeList>();
    auto* plane = engine::DataAsset::CreateInstance<ActorInfo>();
    plane->actorName = "Plane";
    // The null entry must give an empty name and keep its place, so that names still match actors
    // by index.
    actors->actors = {plane, nullptr};
    EXPECT_EQ(actors->GetActorNames(), (std::vector<std::string>{"Plane", ""}));
    auto* scenes = engine::DataAsset::CreateInstance<SceneList>();
    // One path has folders and one has none; both must lose the extension, and the first its
    // folders too.
    scenes->elementPaths = {"Assets/Scenes/Stage01.asset", "Boss.asset"};
    EXPECT_EQ(scenes->GetSceneNames(), (std::vector<std::string>{"Stage01", "Boss"}));
    auto* scene = engine::DataAsset::CreateInstance<SceneAsset>();
    auto* element = engine::DataAsset::CreateInstance<SceneElement>();
    element->elementName = "Enemy01";
    scene->elements = {element};
    EXPECT_EQ(scene->GetElementNames(), (std::vector<std::string>{"Enemy01"}));
}

TEST_F(EditorRecords, ActorParameterCopiesItsSceneElement) {
    auto* actor = Make("Actor")->AddComponent<ActorParameter>();
    EXPECT_EQ(actor->gameDataString, "None");
    // Without an infoElement the update must leave the default text alone.
    actor->UpdateActor();
    EXPECT_EQ(actor->gameDataString, "None");
    auto* element = engine::DataAsset::CreateInstance<SceneElement>();
    element->elementName = "Boss01";
    element->Left = 1, element->Top = 2, element->Right = 3, element->Bottom = 4;
    element->flagValue = 6;
    element->infoValues = {"a", "b"};
    actor->infoElement = element;
    actor->UpdateActor();
    EXPECT_EQ(actor->gameDataString, "Boss01");
    // The four edges 1, 2, 3 and 4 add up to 10.
    EXPECT_EQ(actor->Left + actor->Top + actor->Right + actor->Bottom, 10);
    EXPECT_EQ(actor->actorFlags, 6);
    EXPECT_EQ(actor->infoValues, element->infoValues);
}

TEST_F(EditorRecords, ScreenPointsMapToTheWorld) {
    const engine::Vector3 p = AffineTransformation::GetPointOfAffine(engine::Vector3(720, 960, 5));
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.25f, 1e-4f);
    EXPECT_NEAR(p.z, 5.0f, 1e-4f);
    // Compared with the first point, x is 360 higher and maps 1.2 further right, while y is 640
    // lower and maps 2.25 higher. The vertical axis is thus flipped, and the two axes have
    // different scales.
    const engine::Vector3 corner = AffineTransformation::GetPointOfAffine(engine::Vector3(1080, 320, 0));
    EXPECT_NEAR(corner.x, 1.2f, 1e-4f);
    EXPECT_NEAR(corner.y, 4.5f, 1e-4f);
    // The test never sets the mapping up itself, so the flag must have been set by the time the
    // calls above are done.
    EXPECT_TRUE(AffineTransformation::bInit);
}

TEST_F(EditorRecords, ParticleLoaderPlacesACopyBesideItself) {
    auto* spark = Make("Spark");
    auto* parent = Make("Parent");
    auto* holder = Make("Holder", parent->transform());
    // Awake must not run until the loader's fields are filled. On an active object it would run
    // when the component is added, find mParticle unset and return without a copy.
    holder->SetActive(false);
    auto* loader = holder->AddComponent<ParticleLoader>();
    loader->mParticle = spark;
    loader->mLocalPosition = engine::Vector3(1, 2, 3);
    loader->mRotate = engine::Vector3(0, 0, 90);
    loader->mLocalScale = engine::Vector3(2, 2, 2);
    holder->SetActive(true);
    // Child 0 is Holder and child 1 the copy, which shows that the copy hangs under the parent and
    // not under Holder.
    ASSERT_EQ(parent->transform()->childCount(), 2);
    const engine::Transform* copy = parent->transform()->GetChild(1);
    EXPECT_EQ(copy->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->localScale(), engine::Vector3(2, 2, 2));
    // Compared with a tolerance, as angles may pick up rounding error when stored as a rotation.
    EXPECT_NEAR(copy->localEulerAngles().z, 90.0f, 1e-3f);

    auto* empty = Make("Empty", parent->transform());
    // With no particle set, Awake returns early. The three children are Holder, the first copy and
    // Empty itself.
    empty->AddComponent<ParticleLoader>();
    EXPECT_EQ(parent->transform()->childCount(), 3);
}

TEST_F(EditorRecords, EnemyInformationOnATemplate) {
    auto* enemy = Make("Enemy")->AddComponent<EnemyInfomation>();
    EXPECT_EQ(enemy->isBoss, 0);
    EXPECT_EQ(enemy->activedTimer, 0.0f);
    // Type and field are looked up by string, so renaming either in the class without its
    // registered name in mind shows up here.
    EXPECT_NE(engine::TypeRegistry::Find("EnemyInfomation"), nullptr);
    EXPECT_NE(engine::TypeRegistry::Find("EnemyInfomation")->FindField("mGameDataGroup"), nullptr);
}

}  // namespace
}  // namespace game
