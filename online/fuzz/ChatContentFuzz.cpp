// A chat message's text from another player: its tag and invitation are read, its equipment links named, and
// its markup brackets filtered, for any bytes. A text without a valid link comes back unchanged.
// seeds: screens/social/tests/ChatChannelTest.cpp
// dict: json
#include "online/chat/ChatContent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FakeUiLinks.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testsupport::FakeGameRunningData model;
    static const bool ready = [] {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        model.rowCounts[3] = 40;
        model.makers[3] = [](int row, int) { return testsupport::MakeEquip(3, row); };
        return true;
    }();
    (void)ready;
    static auto bound = game::Link<game::IGameRunningData>::Bind(model);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const game::ChatContent::Read read = game::ChatContent::ReadContent(text);
    FUZZ_CHECK(!read.pieces.empty());
    std::string joined;
    for (std::size_t i = 0; i < read.pieces.size(); ++i) joined += (i ? "|" : "") + read.pieces[i];
    FUZZ_CHECK(joined == text);
    FUZZ_CHECK((game::ChatContent::CheckHasSpecialContent(text) != 0) == (read.kind != game::ChatContent::Kind::eText));
    if (read.kind == game::ChatContent::Kind::ePvpInvite)
        FUZZ_CHECK(read.invitation.costNum >= 0 && (read.invitation.costType == 0 || read.invitation.costType == 1));

    const std::string parsed = game::ChatContent::ParseText(text);
    if (text.find('[') == std::string_view::npos) FUZZ_CHECK(parsed == text);
    const std::string filtered = game::ChatContent::StringFilter(text);
    FUZZ_CHECK(filtered.find_first_of("<>") == std::string::npos);
    return 0;
}
