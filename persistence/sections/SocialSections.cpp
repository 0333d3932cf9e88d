/*
 * Ties the social login record and the daily chest counters to their fields in the save. Both go
 * through key tables built on first use: the login keys call the accessors of a protobuf message,
 * the chest keys bind plain counters. Static registrations at the end hand the save, load and
 * reset functions to the section list under the name of the save field.
 */
#include "persistence/sections/SocialSections.h"

#include "persistence/ArchiveData.h"
#include "protocol/Plane.pb.h"

#include <memory>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;

::FbInformation& Login(const SaveOwners& o) {
    // Reading creates the record too, so saving before any login stores the message's default
    // values instead of following a null pointer. The reference holds as long as the shared
    // pointer is not replaced.
    if (!o.C.mFbInformation_) o.C.mFbInformation_ = std::make_shared<::FbInformation>();
    return *o.C.mFbInformation_;
}

// A text member of the login record, through its accessors.
SectionKey LoginText(std::string_view key, const std::string& (FbInformation::*get)() const,
                     void (FbInformation::*set)(const std::string&)) {
    // The default is JSON text, hence the quotes inside it: an empty string, not empty text. The
    // accessor pointers are captured by value because the lambdas outlive this call.
    return Custom(
        key, KeyKind::Text, "\"\"", [get](const SaveOwners& o) { return J((Login(o).*get)()); },
        [set](const SaveOwners& o, const nlohmann::json& v) { (Login(o).*set)(v.get<std::string>()); });
}

KeyTable MakeLoginKeys() {
    return {
        Custom(
            "isLogin", KeyKind::Bool, "false", [](const SaveOwners& o) { return J(Login(o).islogin()); },
            [](const SaveOwners& o, const nlohmann::json& v) { Login(o).set_islogin(v.get<bool>()); }),
        LoginText("fbId", &FbInformation::fbid, &FbInformation::set_fbid),
        LoginText("fbName", &FbInformation::fbname, &FbInformation::set_fbname),
        LoginText("fbPicture", &FbInformation::fbpicture, &FbInformation::set_fbpicture),
    };
}

KeyTable MakeChestKeys() {
    return {
        Bind("GoldBoxOpenTimes", &GM::mGoldBoxOpenTimes_, "0"),
        Bind("LegendBoxOpenTimes", &GM::mLegendBoxOpenTimes_, "0"),
    };
}

}  // namespace

const KeyTable& FbLoginSection::Keys() {
    static const KeyTable keys = MakeLoginKeys();
    return keys;
}

const KeyTable& DailyChestCountSection::Keys() {
    static const KeyTable keys = MakeChestKeys();
    return keys;
}

void DailyChestCountSection::Save(const SaveOwners& o, ArchiveData& archive) {
    if (GameManager::GAME_CN == 1) SectionKeys::Store(Keys(), o, archive._mVerifyVersionData_);
}

void DailyChestCountSection::Load(const SaveOwners& o, ArchiveData& archive) {
    if (GameManager::GAME_CN == 1) SectionKeys::Load(Keys(), o, archive._mVerifyVersionData_);
}

namespace {
using Fb = TableSection<&FbLoginSection::Keys, &ArchiveData::_mFbInfo_>;
// Not tied to the edition, unlike Save and Load: the counters go back to their defaults in both.
void ResetChests(const SaveOwners& o) {
    SectionKeys::Reset(DailyChestCountSection::Keys(), o);
}
[[maybe_unused]] const SectionRegistration kFb("_mFbInfo_", {&Fb::Save, &Fb::Load, &Fb::Reset});
[[maybe_unused]] const SectionRegistration kChests("_mVerifyVersionData_",
                                                   {&DailyChestCountSection::Save, &DailyChestCountSection::Load,
                                                    &ResetChests});
}  // namespace

}  // namespace game
