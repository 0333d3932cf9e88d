#pragma once

class FbInformation;

namespace game {

// The social profile the SDK reports, copied into the login record: a string "id" and "name"; a new https
// "picture" drops the cached file of the old one first. A profile that is not a JSON object changes nothing
// (logged). The caller saves the record.
void ReadSocialProfile(::FbInformation& record);

}  // namespace game
