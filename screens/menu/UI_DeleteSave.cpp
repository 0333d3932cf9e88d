/*
 * Shows a random code and lets the OK button be clicked only while the player's input repeats it.
 * Init wires the controls and calls Refresh, which draws a code and puts it into the label; each
 * edit of the input then goes through CheckInput. The code lives only in mGenerateStr.
 */
#include "screens/menu/UI_DeleteSave.h"

#include "framework/Format.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <openssl/rand.h>

#include <cstdint>
#include <random>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_DeleteSave;

std::uint32_t RandomSeed() {
    unsigned char bytes[4] = {};
    // RAND_bytes returns 1 on success; on any other result the seed comes from random_device.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device rd;
        return rd();
    }
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

void UI_DeleteSave::Init() {
    if (Btn_Close1) {
        Btn_Close1->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
        });
    }
    if (Input_Delete_Key)
        Input_Delete_Key->onValueChanged().AddListener([this](const std::string& t) { CheckInput(t); });
    if (Btn_Ok1) Btn_Ok1->SetInteractable(false);
    // The label's text is the format for the code, and must be saved before Refresh overwrites it.
    if (Text_Device_1) TempStr = Text_Device_1->text();
    Refresh();
    if (Btn_Ok1) Btn_Ok1->onClick().AddListener([this] { Confirm(); });
}

void UI_DeleteSave::Refresh() {
    mGenerateStr = GetRnd(6, true, true, true, false, "");
    if (Input_Delete_Key) Input_Delete_Key->SetText("");
    // The spaces only set the code apart in the label; the input is compared with the bare code.
    if (Text_Device_1) Text_Device_1->SetText(Format(TempStr, " " + mGenerateStr + " "));
}

// Case counts, and empty input never matches, even while no code has been drawn.
void UI_DeleteSave::CheckInput(const std::string& text) {
    const bool match = !text.empty() && text == mGenerateStr;
    if (Btn_Ok1) Btn_Ok1->SetInteractable(match);
}

void UI_DeleteSave::Confirm() {
    const std::string typed = Input_Delete_Key ? Input_Delete_Key->text() : std::string();
    if (typed.empty() || typed != mGenerateStr) Refresh();
    // What a confirmed deletion removes is not decided: a matching code leaves the dialog open.
}

// A character that occurs twice in the alphabet is twice as likely: custom "0" with digits gives
// '0' 2 chances in 11.
std::string UI_DeleteSave::GetRnd(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                  const std::string& custom) {
    std::string alphabet = custom;
    if (useNum) alphabet += "0123456789";
    if (useLow) alphabet += "abcdefghijklmnopqrstuvwxyz";
    if (useUpp) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (useSpe) {
        // The 94 visible ASCII characters less 62 letters and digits leave 32 signs; the space is
        // not among them.
        for (char c = '!'; c <= '~'; ++c) {
            const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!alnum) alphabet += c;
        }
    }
    std::string out;
    // Needed before the distribution is built, since size() - 1 would wrap round for an empty
    // alphabet.
    if (alphabet.empty() || length <= 0) return out;
    std::mt19937 rng(RandomSeed());
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) out += alphabet[pick(rng)];
    return out;
}

void UI_DeleteSave::Reflect(engine::TypeBuilder<UI_DeleteSave>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_DeleteSave);

}  // namespace game
