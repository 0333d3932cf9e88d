/*
 * Looks up task kinds by their registered name and reads the attributes attached to their fields,
 * so a label or editor rule that moved to another field fails here. Two helpers do the lookup: one
 * goes from kind name to field, the other goes on from the field to its label text. The first two
 * tests pass names through them, and no task is ever run. The last test builds attributes directly
 * and checks the values they store, then the list of search types that a drop-down offers.
 */
#include "bullets/tasks/TargetSearchAction.h"
#include "bullets/tasks/TaskFieldAttributes.h"
#include "platform/graph/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Gives null for a kind name that is not registered, so a caller can tell a missing kind from a
// field without attributes.
const engine::FieldInfo* FieldOf(std::string_view task, std::string_view field) {
    const auto* kind = engine::Polymorphic<engine::Task>::Named(task);
    return kind ? kind->info().FindField(field) : nullptr;
}

std::string LabelOf(std::string_view task, std::string_view field) {
    const engine::FieldInfo* f = FieldOf(task, field);
    const auto* label = f ? f->Attribute<engine::NameAttribute>() : nullptr;
    return label ? label->name : "<none>";
}

TEST(TaskAttributeTest, FieldsCarryTheLabelsOfTheirKind) {
    struct Case {
        const char* task;
        const char* field;
        const char* label;
    };
    // Some field names recur with different labels: mValue_ is an angle change in one group action
    // and a speed change in another. That is why a row needs the task as well as the field.
    const Case cases[] = {
        {"FSM_BulletEmitter_ChangeBaseProperty", "mDestChangeInt_", "目标变化值:"},
        {"FSM_BulletEmitter_ChangeBasePropertyUseRandom", "mUseRandom_", "是否随机:"},
        {"FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition", "mThreshold_", "判定阈值:"},
        {"FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition", "mCheckBoolean_", "随机判定值:"},
        {"FSM_BulletEmitterGroup_ChangeMoveAngle_Action", "mValue_", "角度变化值:"},
        {"FSM_BulletEmitterGroup_ChangeMoveSpeed_Action", "mValue_", "速度变化值:"},
        {"FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition", "mIndex_", "发射器序号:"},
        {"FSM_MoveY_Action", "duration", "移动时间:"},
        {"FSM_MoveObjectEx_Action", "snapping", "粗精度计算:"},
        {"FSM_RotateObjectExNotBlend_Action", "duration", "旋转时间:"},
        {"FSM_RotateObjectEx_Action", "space", "旋转坐标系:"},
        {"FSM_ModInt_Condition", "checkType", "判断方式:"},
        {"FSM_FaceToObject_ActionEx", "mChangeTargetAlways_", "始终切换对象:"},
        {"FSM_FaceToObject_ActionEx", "mAngleWhenNoTarget_", "未查找到目标恢复角度:"},
        {"FSM_GoAndBackToObject", "mStaticSaveCount_", "静态存储区大小:"},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelOf(c.task, c.field), c.label) << c.task << "." << c.field;
}

TEST(TaskAttributeTest, EditorRulesSitOnTheirFields) {
    for (const char* task :
         {"FSM_BulletEmitter_ChangeBaseProperty", "FSM_BulletEmitter_ChangeBasePropertyNew",
          "FSM_BulletEmitter_ChangeBasePropertyRandomValue", "FSM_BulletEmitter_ChangeBasePropertyUseRandom",
          "FSM_BulletEmitter_CheckBaseProperty_Condition", "FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition",
          "FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition"}) {
        const auto* list = FieldOf(task, "mChangeProperty_")->Attribute<game::EnumValueDropDownAttribute>();
        ASSERT_NE(list, nullptr) << task;
        // The attribute stores the name of the value list as text, so renaming that list means
        // changing this string too.
        EXPECT_EQ(list->fieldName, "BulletEmitterPropertyNames");
    }
    for (const char* task : {"FSM_FaceToObject_Action", "FSM_FaceToObject_ActionEx", "FSM_GoAndBackToObject"})
        EXPECT_EQ(FieldOf(task, "mSerchType_")->Attribute<game::EnumValueDropDownAttribute>()->fieldName,
                  "SerchTypeNames");

    const char* change = "FSM_BulletEmitter_ChangeBasePropertyRandomValue";
    // Both rules are stored as a pair of names: the field they watch and the check applied to it.
    // Here the float goal watches mChangeProperty_, while ease watches mDuration_.
    const auto* hide = FieldOf(change, "mDestChangeFloat_")->Attribute<game::HideIfAttribute>();
    EXPECT_EQ(hide->fieldName, "mChangeProperty_");
    EXPECT_EQ(hide->checkName, "showIntProperty");
    const auto* easeRule = FieldOf(change, "ease")->Attribute<game::ShowIfAttribute>();
    EXPECT_EQ(easeRule->fieldName, "mDuration_");
    EXPECT_EQ(easeRule->checkName, "checkFunc");
    const auto* floor = FieldOf(change, "delay")->Attribute<game::MinBBParameterValueAttribute>();
    EXPECT_EQ(floor->min, 0.0f);
    EXPECT_EQ(floor->priority(), 3);
    EXPECT_EQ(FieldOf(change, "mRelativeChange_")->attributes.size(), 1u);  // the label alone
    // For these two fields only the presence of a rule is checked, not which field or check it
    // names.
    EXPECT_NE(
        FieldOf("FSM_BulletEmitter_CheckBaseProperty_Condition", "mThreshold_")->Attribute<game::HideIfAttribute>(),
        nullptr);
    EXPECT_NE(
        FieldOf("FSM_BulletEmitter_ChangeBasePropertyUseRandom", "mUseRandom_")->Attribute<game::ShowIfAttribute>(),
        nullptr);

    const engine::FieldInfo* layer = FieldOf("FSM_FaceToObject_Action", "mFaceLayerObject_");
    EXPECT_NE(layer->Attribute<engine::LayerFieldAttribute>(), nullptr);
    EXPECT_EQ(layer->Attribute<engine::TooltipAttribute>()->tooltip,
              "注意:如果静态存储区大小不足,则可能会出现查找不准确的情况");
}

TEST(TaskAttributeTest, AttributesKeepWhatTheyWereGiven) {
    // Built from integers but read back as floats: 1 and 5 become 1.0 and 5.0. The single-bound
    // attributes below take either kind of number, and a negative minimum such as -3 is kept as it
    // is.
    const game::MinMaxBBParameterValueAttribute ints(1, 5);
    EXPECT_EQ(ints.min, 1.0f);
    EXPECT_EQ(ints.max, 5.0f);
    EXPECT_EQ(game::MaxBBParameterValueAttribute(2.5f).max, 2.5f);
    EXPECT_EQ(game::MaxBBParameterValueAttribute(7).max, 7.0f);
    EXPECT_EQ(game::MinBBParameterValueAttribute(-3).min, -3.0f);
    EXPECT_EQ(ints.priority(), 3);
    EXPECT_EQ(game::EnumValueDropDownAttribute("L").priority(), 0);
    EXPECT_EQ(game::ShowIfAttribute("a", "b").priority(), 0);

    using S = game::TargetSearchAction::SerchType;
    // Each entry pairs the shown text with its enum value, and the order matters because entries
    // are read by index. Entries 1 and 2 are covered by the size check alone.
    const auto& names = game::TargetSearchAction::SerchTypeNames();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], std::make_pair(std::string("默认"), S::eDefault));
    EXPECT_EQ(names[3], std::make_pair(std::string("最近"), S::eNearest));
    EXPECT_EQ(names[4], std::make_pair(std::string("最远"), S::eFarthest));
}

}  // namespace
