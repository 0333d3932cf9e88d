#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A chat text: equipment links (link JSON between square brackets) show as the equipment's name in brackets
// and can be touched, emoji tags ("{" four characters "}") show as a wide blank with the emoji's picture over
// it. Positions count the shown text's characters without plain spaces, which is how glyph quads are laid out.
class EmojiText : public engine::Text, public engine::IPointerClickHandler {
public:
    struct EmojiStruct {
        int mPosIndex_ = 0;
        int mId_ = 0;
    };
    struct HrefInfo {
        int mStartIndex_ = 0;
        int mEndIndex_ = 0;
        std::shared_ptr<IBaseEquipmentData> mEquipData_;
        std::vector<engine::Rect> mBoxesList_;
    };

    static constexpr std::string_view kEmojiPattern = R"((?is)(?<=\{)[^\{\}]{4}(?=\}))";
    static constexpr std::string_view kHrefPattern = R"((?is)(?<=\[)[^\[\]]*.(?=\]))";

    bool mIsUseHref_ = true;
    engine::Ref<engine::InputField> mInputField_;
    bool mIsMe_ = false;
    int mEmojiNum_ = 0;
    std::vector<engine::UIVertex> mVerts_;
    std::vector<EmojiStruct> mEmojis_;
    std::vector<HrefInfo> mHrefs_;
    std::string mSpace_ = "\u2001";
    std::string mLineSpace_ = " ";
    std::vector<std::shared_ptr<IBaseEquipmentData>> mAddEuqipmentList_;

    // Parses the raw text (the bound input field's, when it has one) and shows the result.
    void SetText(std::string_view value) override;
    void ClearText();
    // The rewrite; "" in gives "" out.
    std::string ParserText(const std::string& text);
    // Whether a link of the text names the same equipment (table and row; the level is not compared).
    bool HasRepeatEquipment(const std::string& json) const;
    void OnPointerClick(engine::PointerEventData& e) override;

    // ceil(unwrapped width of the text at the control's font settings / 320).
    static int GetLinesByText(engine::Text* textControl, const std::string& text);

    static void Reflect(engine::TypeBuilder<EmojiText>& t);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Routine PlaceInlineContent();
    void PlaceEmojis();
    void ComputeLinkBoxes();

    std::vector<std::string> linkMatches_;
    std::vector<std::shared_ptr<IBaseEquipmentData>> linkRecords_;  // per match, null when it is no link
};

}  // namespace game
