#include "NimboFakeDevice.h"

#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace game {

namespace {

using engine::SdkCall;
using engine::SdkValue;

std::string Text(const SdkCall& c, std::size_t i) {
    const auto* s = i < c.args.size() ? std::get_if<std::string>(&c.args[i]) : nullptr;
    return s ? *s : std::string();
}

std::int32_t Number(const SdkCall& c, std::size_t i) {
    const auto* n = i < c.args.size() ? std::get_if<std::int32_t>(&c.args[i]) : nullptr;
    return n ? *n : 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string NimboFakeDevice::UnescapeDataString(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void NimboFakeDevice::Script(engine::FakeSdk& fake) {
    const std::string listener = NimboSdkListener::kObjectName;
    auto reply = [&](const std::string& method, const std::string& callback, engine::FakeSdk::ReplyText text) {
        fake.ReplyWith(method, listener, callback, std::move(text));
    };
    auto fixed = [](std::string text) {
        return [text = std::move(text)](const SdkCall&) -> std::optional<std::string> { return text; };
    };

    // Purchases: "pay"(id) or "pay"(id, escaped payload); a change of subscription reports the new id.
    reply("pay", "onPaymentSuccess", [](const SdkCall& c) -> std::optional<std::string> {
        if (c.args.size() != 1) return std::nullopt;
        return std::to_string(Number(c, 0));
    });
    reply("pay", "onPaymentSuccessWithPayload", [](const SdkCall& c) -> std::optional<std::string> {
        if (c.args.size() < 2) return std::nullopt;
        return fmt::format("{}|{}", Number(c, 0), UnescapeDataString(Text(c, 1)));
    });
    reply("changeSku", "onPaymentSuccessWithPayload", [](const SdkCall& c) -> std::optional<std::string> {
        return fmt::format("{}|{}", Number(c, 1), UnescapeDataString(Text(c, 2)));
    });
    fake.Answer("isSubscriptionActive", false);
    fake.Answer("isPaymentValid", true);

    // Ads: rewarded videos are shown and finished; interstitials shown and closed.
    fake.Answer("hasRewardAd", true);
    fake.Answer("hasFull", true);
    reply("showRewardAd", "onAdShow", [](const SdkCall& c) -> std::optional<std::string> {
        return fmt::format("2|{}", c.args.size() >= 2 ? Text(c, 0) : std::string("Default"));
    });
    reply("showRewardAd", "onReceiveReward", [](const SdkCall& c) -> std::optional<std::string> {
        // "showRewardAd"(tag, id) or "showRewardAd"(id)
        return c.args.size() >= 2 ? fmt::format("0|{}|{}", Number(c, 1), Text(c, 0))
                                  : fmt::format("0|{}", Number(c, 0));
    });
    reply("showFullAd", "onAdShow",
          [](const SdkCall& c) -> std::optional<std::string> { return fmt::format("1|{}", Text(c, 0)); });
    reply("showFullAd", "onFullAdClosed", [](const SdkCall& c) -> std::optional<std::string> { return Text(c, 0); });

    // Sign-in, consent and age checks succeed.
    auto signedIn = std::make_shared<bool>(false);
    for (const char* method : {"login", "loginNoAnonymous", "loginNoAnonymousCancelable"}) {
        fake.AnswerWith(method, [signedIn](const SdkCall&) -> SdkValue {
            *signedIn = true;
            return std::monostate{};
        });
        reply(method, "onReceiveLoginResult", fixed("0"));
    }
    fake.AnswerWith("logout", [signedIn](const SdkCall&) -> SdkValue {
        *signedIn = false;
        return std::monostate{};
    });
    fake.AnswerWith("isLogin", [signedIn](const SdkCall&) -> SdkValue { return *signedIn; });
    fake.Answer(
        "me",
        std::string(R"({"id":"local-player","name":"Pilot","picture":"","platform":"local","openid":"local-player"})"));
    reply("showPrivacyDialog", "onPrivacyAccept", fixed("0"));
    reply("showGameProtocolDialog", "onPrivacyAccept", fixed("0"));
    reply("verifyIdCard", "onReceiveIdCardVerifiedResult", fixed("18"));

    // Device facts.
    fake.Answer("hasNotch", false);
    static const std::map<int, std::string> kConfig = {
        {NimboSdk::CONFIG_KEY_APP_ID, "local"},      {NimboSdk::CONFIG_KEY_COUNTRY, "US"},
        {NimboSdk::CONFIG_KEY_VERSION_CODE, "1"},    {NimboSdk::CONFIG_KEY_VERSION_NAME, "1.0.0"},
        {NimboSdk::CONFIG_KEY_UUID, "local-device"}, {NimboSdk::CONFIG_KEY_CHANNEL, "local"},
    };
    fake.AnswerWith("getConfig", [](const SdkCall& c) -> SdkValue {
        auto it = kConfig.find(Number(c, c.args.size() >= 2 ? 1 : 0));
        return it == kConfig.end() ? std::string("_") : it->second;
    });
}

}  // namespace game
