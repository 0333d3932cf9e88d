/*
 * Keeps failed requests for a retry, in a file per user (mList) or in memory only (mTempList). Add
 * and AddTemp pass each entry through Admit, which checks the attempt count and the logged-in user
 * and strips the envelope's token and key hash before anything is kept. Changes made through Add,
 * Remove and Clear are saved at once. The file name follows mServerUserId_, so a change of user
 * also changes the file.
 */
#include "online/net/NetCaches.h"

#include "controller/GameManager.h"
#include "persistence/SaveLink.h"
#include "platform/engine/Log.h"
#include "protocol/Base64.h"
#include "protocol/Plane.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

// A uid names a file only when it could name a save.
std::string FileUid(const std::string& uid) {
    if (uid.empty()) return "0";
    if (!SaveLink::IsValidSaveName(uid) || uid == "Default") {
        engine::Log::Warning("NetCaches: a uid that cannot name a file; the anonymous retry file is used");
        return "0";
    }
    return uid;
}

// A request that is absent or cannot be built is still written, with an empty data text, so the
// entry keeps its code and count.
nlohmann::ordered_json WriteEntry(const NetCache& e) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["sendCode"] = e.sendCode;
    out["tryCount"] = e.tryCount;
    const auto bytes = e.data ? e.data->BuildPacket() : std::nullopt;
    out["data"] = bytes ? Base64::Encode(*bytes) : std::string();
    return out;
}

std::optional<NetCache> ReadEntry(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto code = j.find("sendCode");
    const auto tries = j.find("tryCount");
    const auto data = j.find("data");
    // The type is tested before the value is read, and the range before it is narrowed: -1 and
    // 70000 are refused instead of wrapping into another 16-bit code.
    if (code == j.end() || !code->is_number_unsigned() || code->get<std::uint64_t>() > 65535) return std::nullopt;
    if (tries == j.end() || !tries->is_number_integer()) return std::nullopt;
    // Read as 64 bits first, so a count such as 3000000000 is refused rather than cut down to an
    // int.
    const auto t = tries->get<std::int64_t>();
    if (t < 0 || t > std::numeric_limits<int>::max()) return std::nullopt;
    if (data == j.end() || !data->is_string()) return std::nullopt;
    const auto bytes = Base64::Decode(data->get<std::string>());
    if (!bytes) return std::nullopt;
    NetCache e;
    e.sendCode = static_cast<std::uint16_t>(code->get<std::uint64_t>());
    e.tryCount = static_cast<int>(t);
    e.data = Protocol<>::CreateBy(*bytes);
    // The code is stored beside the bytes, so the rebuilt request has to be given it again.
    e.data->SetSendCode(e.sendCode);
    return e;
}

}  // namespace

NetCaches::NetCaches(const std::string& uid, const std::vector<NetCache>& entries)
    : ArchiveBase(GetFileName(uid)), mServerUserId_(uid) {
    // Loading replaces the list, so the given entries are added afterwards; they follow the stored
    // ones and reach the file with the next save.
    Load();
    mList.insert(mList.end(), entries.begin(), entries.end());
}

NetCaches::NetCaches(const std::string& uid) : ArchiveBase(GetFileName(uid)), mServerUserId_(uid) {
    Load();
}

const ArchiveFieldList& NetCaches::Fields() const {
    static const ArchiveFieldList fields =
        Concat(BaseFields(), {
                                 ArchiveField{"mList",
                                              [](const ArchiveBase& self, nlohmann::ordered_json& out) {
                                                  nlohmann::ordered_json list = nlohmann::ordered_json::array();
                                                  for (const NetCache& e : static_cast<const NetCaches&>(self).mList)
                                                      list.push_back(WriteEntry(e));
                                                  out["mList"] = std::move(list);
                                              },
                                              [](ArchiveBase& self, const nlohmann::json& value) {
                                                  if (!value.is_array()) return false;
                                                  auto& list = static_cast<NetCaches&>(self).mList;
                                                  // Loading again replaces the entries instead of
                                                  // doubling them. A damaged entry is dropped on its
                                                  // own: of five with two damaged, three stay and one
                                                  // warning reports 2.
                                                  list.clear();
                                                  std::size_t dropped = 0;
                                                  for (const auto& j : value) {
                                                      if (auto e = ReadEntry(j))
                                                          list.push_back(std::move(*e));
                                                      else
                                                          ++dropped;
                                                  }
                                                  if (dropped > 0)
                                                      engine::Log::Warningf(
                                                          "NetCaches: {} damaged retry entries dropped", dropped);
                                                  return true;
                                              }},
                                 Field("mServerUserId_", &NetCaches::mServerUserId_),
                             });
    return fields;
}

std::string NetCaches::GetFileName(const std::string& uid) {
    return FileUid(uid) + "-netcache.text";
}

bool NetCaches::DeleteFile(const std::string& uid) {
    return ArchiveBase::Delete(GetFileName(uid));
}

void NetCaches::SetmServerUserId(const std::string& uid) {
    if (uid == mServerUserId_) return;
    // The old file must go while mServerUserId_ still names it. Nothing is written under the new
    // name here; Clear saves after calling this.
    DeleteFile(mServerUserId_);
    mServerUserId_ = uid;
    SetmFileName(GetFileName(uid));
}

std::string NetCaches::WithoutSecrets(std::uint16_t sendCode, const std::string& bytes) {
    // Send codes count from 1, so code 1 is element 0 of the map. Code 0 or one past the end gives
    // no name, finds no message type and returns the bytes unchanged.
    const std::string typeName = Protocol<>::protocolCodeMap().size() >= sendCode && sendCode > 0
                                     ? Protocol<>::protocolCodeMap()[sendCode - 1].first
                                     : std::string();
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    if (!type) return bytes;
    const auto* field = type->FindFieldByName("request");
    // Only a message whose "request" field is a ReqBase has the envelope to strip; this check is
    // also what makes the cast below valid.
    if (!field || field->message_type() != ReqBase::descriptor()) return bytes;
    const google::protobuf::Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    if (!prototype) return bytes;
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    // Bytes that do not parse keep nothing of them: they cannot be resent anyway.
    if (!message->ParseFromString(bytes)) return {};
    // MutableMessage creates the envelope when it is absent, so such a message gains an empty one.
    // Stripping a second time removes nothing more, which Remove relies on when it compares.
    auto* envelope = static_cast<ReqBase*>(message->GetReflection()->MutableMessage(message.get(), field));
    envelope->clear_token();
    envelope->clear_keyhash();
    return message->SerializeAsString();
}

bool NetCaches::Admit(NetCache& entry, bool reduceCount) {
    // Tested before the count goes up, so an entry at exactly kMaxTries is still kept, now with
    // kMaxTries + 1, and is refused the next time.
    if (entry.tryCount > kMaxTries) return false;
    if (reduceCount) ++entry.tryCount;
    // The entry belongs to the user this cache was opened for. If another one is logged in, the
    // cache moves to that user and the entry is dropped.
    if (GameManager::LoginUuid() != mServerUserId_) {
        Clear();
        return false;
    }
    if (entry.data) {
        const auto bytes = entry.data->BuildPacket();
        // A new request object takes the stripped bytes, so the caller's own request, shared
        // through the pointer, keeps its token and can still be used.
        auto kept = Protocol<>::CreateBy(bytes ? WithoutSecrets(entry.sendCode, *bytes) : std::string());
        kept->SetSendCode(entry.sendCode);
        entry.data = std::move(kept);
    }
    return true;
}

void NetCaches::Add(NetCache entry, bool reduceCount) {
    if (!Admit(entry, reduceCount)) return;
    mList.push_back(std::move(entry));
    Save();
}

void NetCaches::AddTemp(NetCache entry, bool reduceCount) {
    if (!Admit(entry, reduceCount)) return;
    // Not saved, so these entries last only as long as this object.
    mTempList.push_back(std::move(entry));
}

void NetCaches::Clear() {
    mList.clear();
    const std::string uid = GameManager::LoginUuid();
    // Ends with the logged-in user's stored entries, not with an empty list. They are read before
    // SetmServerUserId deletes the old file, because two uids can map to the same file, as the
    // empty uid and "0" do.
    NetCaches fresh(uid);
    mList = fresh.mList;
    SetmServerUserId(uid);
    Save();
}

void NetCaches::Remove(const NetCache& entry) {
    // Entries are kept without their secrets, so they are found by send code and those bytes.
    const auto bytesOf = [](const NetCache& e) {
        const auto b = e.data ? e.data->BuildPacket() : std::nullopt;
        return b ? WithoutSecrets(e.sendCode, *b) : std::string();
    };
    const std::string wanted = bytesOf(entry);
    // The code is compared first, so packets are built only for entries that could match. Of
    // several equal entries only the first is removed, and mTempList is not searched.
    const auto it = std::find_if(mList.begin(), mList.end(), [&](const NetCache& e) {
        return e.sendCode == entry.sendCode && (e.data == entry.data || bytesOf(e) == wanted);
    });
    if (it == mList.end()) return;
    mList.erase(it);
    Save();
}

void NetCaches::Copy(NetCaches& target) const {
    // Replaces the target's saved list only; both caches then share the same request objects.
    target.mList = mList;
}

}  // namespace game
