/*
 * Maps emitter properties to the asset members that hold their value, random range and use-random
 * flag, so callers can handle them uniformly as floats. The accessors find a table row with
 * FieldsOf and pass its member pointers to Read or Write, which pick the float or the integer
 * member. The normal bullet's start speed has no row: Value and SetValue reach it through the
 * bullet asset, and the random accessors treat it as unknown. A separate list pairs properties
 * with display labels, and the names registered at the end let graph files spell a property as
 * text.
 */
#include "bullets/tasks/BulletEmitterPropertyAccess.h"

#include "bullets/NormalBulletAsset.h"
#include "platform/engine/EnumNames.h"

#include <cstdint>

namespace game {

namespace {

using A = BulletEmitterAsset;

// A row is wholly float or wholly integer: either value and random are set, or intValue and
// intRandom, with the other pair null. The use-random flag is set in every row. Read, Write and
// the flag accessors rely on this and do not test for it.
struct Fields {
    float A::*value;
    std::int32_t A::*intValue;
    bool A::*useRandom;
    float A::*random;
    std::int32_t A::*intRandom;
};

// Properties 0 .. 10; 11 is the normal bullet's start speed.
const Fields kFields[] = {
    {&A::mLiveTime_, nullptr, &A::mUseRandomLiveTime_, &A::mLiveTimeRandom_, nullptr},
    {&A::mCreateBulletRadius_, nullptr, &A::mUseRandomCreateBulletRadius_, &A::mCreateBulletRadiusRandom_, nullptr},
    {&A::mCreateBulletAngle_, nullptr, &A::mUseRandomCreateBulletAngle_, &A::mCreateBulletAngleRandom_, nullptr},
    {&A::mCreateDelayTime_, nullptr, &A::mUseRandomDelayTime_, &A::mCreateDelayTimeRandom_, nullptr},
    {nullptr, &A::mEmitCountOneWave_, &A::mUseRandomEmitCountOneWave_, nullptr, &A::mEmitCountOneWaveRandom_},
    {&A::mEmitAngle_, nullptr, &A::mUseRandomEmitAngle_, &A::mEmitAngleRandom_, nullptr},
    {&A::mEmitRange_, nullptr, &A::mUseRandomEmitRange_, &A::mEmitRangeRandom_, nullptr},
    {nullptr, &A::mEmitCount_, &A::mUseRandomEmitCount_, nullptr, &A::mEmitCountRandom_},
    {&A::mEmitIntervalTimeEachWave_, nullptr, &A::mUseRandomEmitIntervalTimeEachWave_,
     &A::mEmitIntervalTimeEachWaveRandom_, nullptr},
    {nullptr, &A::mEmitCountEachWave_, &A::mUseRandomEmitCountEachWave_, nullptr, &A::mEmitCountEachWaveRandom_},
    {&A::mEmitIntervalTimeEachBullet_, nullptr, &A::mUseRandomEmitIntervalTimeEachBullet_,
     &A::mEmitIntervalTimeEachBulletRandom_, nullptr},
};

// The enum's number is the row index, so the rows must stay in enum order. For example 4 gives the
// mEmitCountOneWave_ row, while -1 and 11, the table's size, give null.
const Fields* FieldsOf(BulletEmitterProperty p) {
    const int i = static_cast<int>(p);
    return i >= 0 && i < static_cast<int>(std::size(kFields)) ? &kFields[i] : nullptr;
}

// The type string is compared before the cast, so a bullet kind that reports another name is
// turned away even if it derives from NormalBulletAsset. The pointer is borrowed from the asset;
// do not delete it.
NormalBulletAsset* NormalBullet(const A* a) {
    if (!a || !a->mBulletAsset_ || a->mBulletAsset_->GetTypeString() != "NormalBulletAsset") return nullptr;
    return dynamic_cast<NormalBulletAsset*>(a->mBulletAsset_.get());
}

// Needs one non-null member pointer. Integers convert to float exactly up to 16777216; larger ones
// may be rounded.
float Read(const A& a, float A::*f, std::int32_t A::*i) {
    return f ? a.*f : static_cast<float>(a.*i);
}

// For an integer member 3.9 is stored as 3 and -3.9 as -3. The value must fit 32 bits, because C++
// leaves the conversion undefined outside that range.
void Write(A& a, float A::*f, std::int32_t A::*i, float v) {
    if (f)
        a.*f = v;
    else
        a.*i = static_cast<std::int32_t>(v);
}

}  // namespace

// A result of 0 can be a stored zero, a null asset or a start speed asked of an emitter without a
// normal bullet; the caller cannot tell which.
float BulletEmitterPropertyAccess::Value(const A* a, BulletEmitterProperty p) {
    if (p == BulletEmitterProperty::eNormalBulletStartSpeed_) {
        const NormalBulletAsset* b = NormalBullet(a);
        return b ? b->mStartSpeed_ : 0;
    }
    const Fields* f = FieldsOf(p);
    return a && f ? Read(*a, f->value, f->intValue) : 0;
}

void BulletEmitterPropertyAccess::SetValue(A* a, BulletEmitterProperty p, float v) {
    if (p == BulletEmitterProperty::eNormalBulletStartSpeed_) {
        // An emitter with another kind of bullet, or none, ignores the write.
        if (NormalBulletAsset* b = NormalBullet(a)) b->mStartSpeed_ = v;
        return;
    }
    if (const Fields* f = FieldsOf(p); a && f) Write(*a, f->value, f->intValue, v);
}

// The start speed has no row, so its random range reads 0 here, and the two random setters drop
// writes to it.
float BulletEmitterPropertyAccess::RandomValue(const A* a, BulletEmitterProperty p) {
    const Fields* f = FieldsOf(p);
    return a && f ? Read(*a, f->random, f->intRandom) : 0;
}

void BulletEmitterPropertyAccess::SetRandomValue(A* a, BulletEmitterProperty p, float v) {
    if (const Fields* f = FieldsOf(p); a && f) Write(*a, f->random, f->intRandom, v);
}

bool BulletEmitterPropertyAccess::UseRandom(const A* a, BulletEmitterProperty p) {
    const Fields* f = FieldsOf(p);
    return a && f && a->*(f->useRandom);
}

void BulletEmitterPropertyAccess::SetUseRandom(A* a, BulletEmitterProperty p, bool flag) {
    if (const Fields* f = FieldsOf(p); a && f) a->*(f->useRandom) = flag;
}

// Must agree with the rows that fill the integer pointers: the tasks choose between their float
// and integer parameters by this answer, while Read and Write choose by the row.
bool BulletEmitterPropertyAccess::IsInt(BulletEmitterProperty p) {
    return p == BulletEmitterProperty::eEmitCountOneWave_ || p == BulletEmitterProperty::eEmitCount_ ||
           p == BulletEmitterProperty::eEmitCountEachWave_;
}

const std::vector<std::pair<std::string, BulletEmitterProperty>>& BulletEmitterPropertyAccess::Names() {
    using P = BulletEmitterProperty;
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static const std::vector<std::pair<std::string, P>> names = {
        {"生存时间", P::eLiveTime_},
        {"生成半径", P::eCreateBulletRadius_},
        {"生成角度", P::eCreateBulletAngle_},
        {"延迟", P::eCreateDelayTime_},
        {"单次发射数量", P::eEmitCountOneWave_},
        {"发射角度", P::eEmitAngle_},
        {"发射范围", P::eEmitRange_},
        {"总发射次数", P::eEmitCount_},
        {"每波发射间隔时间", P::eEmitIntervalTimeEachWave_},
        {"每波产生子弹数", P::eEmitCountEachWave_},
        {"产生子弹间隔", P::eEmitIntervalTimeEachBullet_},
        {"子弹起始速度", P::eNormalBulletStartSpeed_},
    };
    return names;
}

// A property missing from the list yields an empty string, which the tasks' descriptions show as
// "[]".
std::string BulletEmitterPropertyAccess::Label(BulletEmitterProperty p) {
    for (const auto& [label, property] : Names())
        if (property == p) return label;
    return {};
}

}  // namespace game

// Graph files may name the property: "mChangeProperty_": "eEmitAngle_".
ENGINE_REGISTER_ENUM_NAMES(game::BulletEmitterProperty,
                           {{"eLiveTime_", game::BulletEmitterProperty::eLiveTime_},
                            {"eCreateBulletRadius_", game::BulletEmitterProperty::eCreateBulletRadius_},
                            {"eCreateBulletAngle_", game::BulletEmitterProperty::eCreateBulletAngle_},
                            {"eCreateDelayTime_", game::BulletEmitterProperty::eCreateDelayTime_},
                            {"eEmitCountOneWave_", game::BulletEmitterProperty::eEmitCountOneWave_},
                            {"eEmitAngle_", game::BulletEmitterProperty::eEmitAngle_},
                            {"eEmitRange_", game::BulletEmitterProperty::eEmitRange_},
                            {"eEmitCount_", game::BulletEmitterProperty::eEmitCount_},
                            {"eEmitIntervalTimeEachWave_", game::BulletEmitterProperty::eEmitIntervalTimeEachWave_},
                            {"eEmitCountEachWave_", game::BulletEmitterProperty::eEmitCountEachWave_},
                            {"eEmitIntervalTimeEachBullet_", game::BulletEmitterProperty::eEmitIntervalTimeEachBullet_},
                            {"eNormalBulletStartSpeed_", game::BulletEmitterProperty::eNormalBulletStartSpeed_}});
