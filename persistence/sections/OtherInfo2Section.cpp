#include "persistence/sections/OtherInfo2Section.h"

#include "persistence/ArchiveData.h"
#include "persistence/JsonListText.h"
#include "platform/engine/StringFormat.h"

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;

template <class Set, class Parse>
SectionKey UnionSet(std::string_view key, Set GM::*field, Parse parse, std::string_view sample) {
    return Custom(
        key, KeyKind::Text, "\"[]\"",
        [field](const SaveOwners& o) {
            std::vector<std::string> texts;
            for (const auto v : o.C.*field) texts.push_back(std::to_string(v));
            return J(JsonListText::GenerateJsonStr(texts));
        },
        [field, parse](const SaveOwners& o, const nlohmann::json& v) {
            std::vector<std::string> texts;
            if (!JsonListText::LoadFromJsonStr(v.get<std::string>(), texts)) return;
            for (const auto& t : texts) (o.C.*field).insert(parse(t));
        },
        sample);
}

int ParseInt(const std::string& t) {
    int v = 0;
    engine::StringFormat::TryParseInt(t, v);
    return v;
}

std::int64_t ParseKey(const std::string& t) {
    std::int64_t v = 0;
    return engine::StringFormat::TryParseLong(t, v) ? v : -1;
}

KeyTable MakeKeys() {
    return {
        Paired(Bind("OpenEpicBoxProtect-OpenTimes", &GM::mOpenEpicBoxNoPurpleTimes_, "0"), "OpenEpicBoxProtect-Level"),
        Paired(Bind("OpenEpicBoxProtect-Level", &GM::mOpenEpicProtectLevel, "0"), "OpenEpicBoxProtect-OpenTimes"),
        UnionSet("NewMarkedStageSkills", &GM::mNewMarkedSkillIndexSet, ParseInt, R"("[{\"value\":\"3\"}]")"),
        Bind("LootEpicTicketFreeGetTag", &GM::mLootEpicTicketFreeGetTag_, "true"),
        Bind("AutoPopSuperValueTag", &GM::mAutoPopSuperValueTag_, "true"),
        Bind("SuperValueEquipQuality", &GM::mSuperValueEquipQuality_, "0"),
        Bind("EndlessTutorValue", &GM::mEndlessTutorValue_, "0"),
        Bind("LevelFundDailyMarkTag", &GM::mLevelFundDailyMarkTag_, "false"),
        Bind("IsTutorMonthCard", &GM::IsTutorMonthCard, "false"),
        Bind("CanPopDailyGiftTag", &GM::mCanPopDailyGiftTag_, "false"),
        Bind("AutoPopDailyGiftTag", &GM::mAutoPopDailyGiftTag_, "false"),
        UnionSet("ownedItemSetJson", &GM::mOwnedItemSet, ParseKey, R"("[{\"value\":\"3096224743817223\"}]")"),
        Bind("LevelFailTimes", &GM::mLevelFailTimes_, "0"),
        Bind("PopUITypeIndex", &GM::mPopUITypeIndex_, "0"),
        Bind("PopUICycleIndex", &GM::mPopUICycleIndex_, "0"),
        Bind("IsBuyEpicGift", &GM::mIsBuyEpicGift_, "false"),
        Bind("IsBuyPerfectEpicGift", &GM::mIsBuyPerfectEpicGift_, "false"),
    };
}

}  // namespace

const KeyTable& OtherInfo2Section::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void OtherInfo2Section::Save(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Store(Keys(), owners, archive._mOtherInfos2_);
}

void OtherInfo2Section::Load(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Load(Keys(), owners, archive._mOtherInfos2_);
}

void OtherInfo2Section::Reset(const SaveOwners& owners) {
    SectionKeys::Reset(Keys(), owners);
    owners.C.mNewMarkedSkillIndexSet.clear();
    owners.C.mOwnedItemSet.clear();
}

namespace {
[[maybe_unused]] const SectionRegistration kRegistration("_mOtherInfos2_",
                                                         {&OtherInfo2Section::Save, &OtherInfo2Section::Load,
                                                          &OtherInfo2Section::Reset});
}  // namespace

}  // namespace game
