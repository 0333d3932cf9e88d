#pragma once

#include "online/net/NetCache.h"
#include "persistence/ArchiveBase.h"

#include <string>
#include <vector>

namespace game {

// The requests of one user kept for a retry, in the save folder's file "<uid>-netcache.text" (save format). An
// entry stays while it has had at most 20 attempts; the 21st failure drops it. A cache belongs to one login uuid:
// adding while another uuid is signed in reloads the cache as that uuid's and drops the entry. The file keeps the
// send code and the request's bytes without the envelope's token and key hash; a uid that could not name a save
// file uses "0".
class NetCaches : public ArchiveBase {
public:
    static constexpr int kMaxTries = 20;

    NetCaches(const std::string& uid, const std::vector<NetCache>& entries);
    explicit NetCaches(const std::string& uid);

    const std::string& mServerUserId() const { return mServerUserId_; }
    void SetmServerUserId(const std::string& uid);

    bool IsEmpty() const { return mList.empty(); }
    void Add(NetCache entry, bool reduceCount);
    void AddTemp(NetCache entry, bool reduceCount);
    void Clear();
    void Remove(const NetCache& entry);
    void Copy(NetCaches& target) const;
    void Init() {}

    static bool DeleteFile(const std::string& uid);
    static std::string GetFileName(const std::string& uid);
    // The request bytes as the file keeps them: the envelope's token and key hash removed.
    static std::string WithoutSecrets(std::uint16_t sendCode, const std::string& bytes);

    std::vector<NetCache> mList;
    std::vector<NetCache> mTempList;
    float mCheckDelay = 0.1f;
    bool mIsCurrentSendOver = true;
    float mTime = -1.1f;

protected:
    const ArchiveFieldList& Fields() const override;

private:
    // False (nothing kept) when the entry has had its tries or belongs to another user.
    bool Admit(NetCache& entry, bool reduceCount);

    std::string mServerUserId_;
};

}  // namespace game
