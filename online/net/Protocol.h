#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The wrapped message types are template arguments, so this header needs no protobuf header of its own.
namespace game {

// What a request wrapper hands the network: the bytes to send.
class IProtocol {
public:
    virtual ~IProtocol() = default;
    virtual std::optional<std::string> BuildPacket() = 0;
};

template <class T = void>
class Protocol;

// A backend message as wire bytes with its send code (the plain wrapper, `Protocol<>`; `Protocol<T>` adds the
// message). The send code is the 1-based row of the message type in
// the path table (Plane.proto's requests, in a fixed order), which also gives the request's URL path: reordering,
// inserting or removing a row renumbers every later request.
template <>
class Protocol<void> : public IProtocol {
public:
    static constexpr std::uint16_t kNoSendCode = 65535;

    Protocol() = default;
    ~Protocol() override = default;

    // The path table, in its order: (message type name, path).
    static const std::vector<std::pair<std::string, std::string>>& protocolCodeMap();
    // The send code of a message type name; 65535 when it has no row.
    static std::uint16_t GetSendCode(std::string_view typeName);
    template <class T>
    static std::uint16_t GetSendCode() {
        return GetSendCode(T::descriptor()->full_name());
    }
    // The path of the row with that send code; "" for 0 or past the table.
    static std::string GetRequestUrl(int sendCode);
    // A plain wrapper of bytes.
    static std::shared_ptr<Protocol<>> CreateBy(std::string bytes);

    virtual void Init(std::string bytes) { mData = std::move(bytes); }
    std::optional<std::string> BuildPacket() override { return mData; }

    std::uint16_t SendCode() const { return mSendCode_; }
    void SetSendCode(std::uint16_t code) { mSendCode_ = code; }

    std::optional<std::string> mData;
    std::uint16_t mSendCode_ = 0;
    // The number of the player snapshot the request's envelope carried, if any: a successful reply confirms it.
    std::optional<int> mSnapshotId_;
};

// A wrapper of one message type: the message and the bytes of the moment it was wrapped (`ReBuildPacket`
// re-encodes after a change).
template <class T>
class Protocol : public Protocol<void> {
public:
    Protocol() = default;
    explicit Protocol(std::shared_ptr<T> message) : mInner_(std::move(message)) {
        if (mInner_) mData = mInner_->SerializeAsString();
        mSendCode_ = Protocol<>::GetSendCode<T>();
    }

    // A wrapper parsed from response bytes; null when they are not a T.
    static std::shared_ptr<Protocol<T>> CreateBy(const std::string& bytes) {
        auto made = std::make_shared<Protocol<T>>();
        if (!made->Parse(bytes)) return nullptr;
        return made;
    }

    // Keeps the bytes and parses them; a failure leaves no message.
    void Init(std::string bytes) override { Parse(std::move(bytes)); }
    std::optional<std::string> BuildPacket() override {
        if (mData) return mData;
        if (mInner_) return mInner_->SerializeAsString();
        return std::nullopt;
    }
    bool ReBuildPacket() {
        if (!mInner_) return false;
        mData = mInner_->SerializeAsString();
        return true;
    }

    const std::shared_ptr<T>& protocolData() const { return mInner_; }
    std::optional<std::string> dataBytes() { return BuildPacket(); }

    std::shared_ptr<T> mInner_;

private:
    bool Parse(std::string bytes) {
        mData = std::move(bytes);
        auto message = std::make_shared<T>();
        if (!message->ParseFromString(*mData)) {
            mInner_.reset();
            return false;
        }
        mInner_ = std::move(message);
        return true;
    }
};

}  // namespace game
