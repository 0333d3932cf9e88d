#pragma once

// The protocol messages: the generated classes of Game.proto, Plane.proto and AerixChat.proto, and the text
// forms that wrap them (MessageText, UserDataText, BitString, JsonValueList, TimedRefreshVersionList,
// LoginReplyReader).
//
// How the generated C++ reads the schema, so every caller spells it the same way:
// - Classes keep the message names exactly (TaskInfo, RespLogin, KAC, RespGetbattlepassReward). Game.proto and
//   Plane.proto have no package, so their classes are global; the chat classes live in
//   com::velkmobile::chat::entity.
// - Accessors are the field name in lower case, letter for letter, underscores kept:
//     achiveCount        -> achivecount(), set_achivecount(v)
//     KACs               -> kacs(), mutable_kacs(), has_kacs(), clear_kacs()
//     so_hash            -> so_hash(), set_so_hash(v)
//     EndlessTutorValue_ -> endlesstutorvalue_(), set_endlesstutorvalue_(v)
//     repeated infos     -> infos(i), infos_size(), add_infos(), mutable_infos(), infos() as a whole list
//   Singular sub-messages have presence (has_x(); x() answers the default instance while absent, mutable_x()
//   creates it). Scalars and strings have none: a value at its default is simply not sent.
// - Field-number constants are camel-cased with a capital first letter and the underscores dropped:
//   kAchiveCountFieldNumber, kKACsFieldNumber, kSoHashFieldNumber, kEndlessTutorValueFieldNumber.
// - JSON names are the schema's field names as written (case included: "KACs", "AllDailyGifts"), except
//   so_hash ("soHash") and EndlessTutorValue_ ("EndlessTutorValue"); readers accept either spelling of those.
//
// The runtime's own behaviour holds where it differs in details nothing depends on: a float field holding -0 is
// written and merged (it is not treated as the default), there is no message hash, equality is
// google::protobuf::util::MessageDifferencer (floats by value, so a NaN never equals itself), and JSON integers
// are read exactly rather than through a double.

#include "protocol/AerixChat.pb.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
