/*
 * Rewrites chat text into what is drawn and remembers where its emojis and links sit. SetText
 * clears the old state and runs ParserText, which records character positions. The mesh rebuild
 * then reaches OnPopulateMesh, which copies the vertices and starts a coroutine that turns
 * positions into pictures and touch boxes; OnPointerClick tests those boxes. Positions and
 * vertices are tied by six vertices per character, so both must leave out the same characters.
 * Every child of this object is treated as an emoji picture and destroyed when the text changes.
 */
#include "ui/widgets/EmojiText.h"

#include "framework/TextPattern.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Utf16.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/WindowNames.h"
#include "ui/links/ChatLinks.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/EquipLink.h"
#include "ui/widgets/OutLineEx.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

constexpr float kLineWidth = 320.0f;
// The first two flags replace the inline "(?is)", whose 5 characters substr(5) cuts off; kUtf
// makes the {4} of the emoji pattern count characters, not bytes.
constexpr unsigned kFlags = TextPattern::kCaseless | TextPattern::kDotAll | TextPattern::kUtf;

const TextPattern& EmojiPattern() {
    static const TextPattern p(EmojiText::kEmojiPattern.substr(5), kFlags);
    return p;
}
const TextPattern& HrefPattern() {
    static const TextPattern p(EmojiText::kHrefPattern.substr(5), kFlags);
    return p;
}

// Drops the plain space only; the U+2001 placeholder stays and counts as one character.
std::string WithoutPlainSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

std::string WithoutWhiteSpace(std::string s) {
    std::erase_if(s, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return s;
}

bool ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    return true;
}

}  // namespace

void EmojiText::SetText(std::string_view value) {
    ClearText();
    // Runs backwards because DestroyImmediate shortens the child list at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(transform()->GetChild(i)->gameObject());
    std::string raw(value);
    if (mInputField_ && !mInputField_->text().empty()) raw = mInputField_->text();
    engine::Text::SetText(raw.empty() ? std::string() : ParserText(raw));
    // The pictures were just destroyed, and only a mesh rebuild leads back through OnPopulateMesh
    // to make them again.
    if (gameObject()->activeInHierarchy()) SetVerticesDirty();
}

void EmojiText::ClearText() {
    mVerts_.clear();
    mEmojis_.clear();
    mHrefs_.clear();
    mAddEuqipmentList_.clear();
    mEmojiNum_ = 0;
    if (auto* outline = GetComponent<OutLineEx>()) {
        outline->Clear();
        // Stays off until ComputeLinkBoxes has links to place.
        outline->SetEnabled(false);
    }
}

std::string EmojiText::ParserText(const std::string& source) {
    if (source.empty()) return {};
    mEmojis_.clear();
    mHrefs_.clear();
    mAddEuqipmentList_.clear();
    std::string text = source;

    // Links to names, each parsed once (a bad link logs one line and stays as written).
    linkMatches_ = HrefPattern().MatchAll(text);
    linkRecords_.assign(linkMatches_.size(), nullptr);
    for (std::size_t i = 0; i < linkMatches_.size(); ++i) {
        auto equipment = EquipLink::GetEquipByJson(linkMatches_[i]);
        linkRecords_[i] = equipment;
        if (!equipment) continue;
        mAddEuqipmentList_.push_back(equipment);
        // A match leaves out the brackets, so "[json]" becomes "[name]", the form the last loop
        // searches for. Links go before emojis so that emoji positions count names and not JSON.
        ReplaceFirst(text, linkMatches_[i], equipment->GetName());
    }

    // Emoji tags to placeholders.
    const std::vector<std::string> tags = EmojiPattern().MatchAll(text);
    mEmojiNum_ = static_cast<int>(tags.size());
    IAXChatManager& chat = Link<IAXChatManager>::Get();
    for (const std::string& body : tags) {
        const std::string tag = "{" + body + "}";
        const int id = chat.SearchTargetStrIsEmojiStr(tag);
        // An unknown tag stays in the text as written, though mEmojiNum_ has counted it.
        if (id == -1) continue;
        // Known tags before this one have already shrunk to one character, so the index is final:
        // "hi {abcd} yo" compacts to "hi{abcd}yo" and gives position 2.
        const int position = engine::Utf16::IndexOf(WithoutPlainSpaces(text), tag);
        mEmojis_.push_back({position, id});
        ReplaceFirst(text, tag, mSpace_);
    }

    // With links turned off, names still replace the JSON, but the alignment is left alone and no
    // touch ranges are recorded.
    if (!mIsUseHref_) return text;
    // One's own message of width 300 is one line and goes right; at 330 it is two lines and goes
    // left.
    const int lines = GetLinesByText(this, text);
    if (mIsMe_) SetAlignment(lines >= 2 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);

    for (const auto& equipment : linkRecords_) {
        if (!equipment) continue;
        const std::string shown = "[" + equipment->GetName() + "]";
        const std::string compact = WithoutWhiteSpace(shown);
        const std::size_t at = text.find(shown);
        if (at == std::string::npos) continue;
        // The inserted blank is by default a plain space, which positions leave out, so the emoji
        // positions taken above stay valid.
        text.insert(at, mLineSpace_);
        const int start = engine::Utf16::IndexOf(WithoutPlainSpaces(text), compact);
        if (start < 0) continue;
        // The end is exclusive: in "see [Iron Axe]" the compacted link "[IronAxe]" has 9
        // characters starting at 3, so the range is 3 to 12.
        mHrefs_.push_back({start, start + engine::Utf16::Length(compact), equipment, {}});
    }
    return text;
}

bool EmojiText::HasRepeatEquipment(const std::string& json) const {
    // Compares with the links of the latest parse; JSON that gives no equipment counts as no
    // repeat.
    auto equipment = EquipLink::GetEquipByJson(json);
    if (!equipment) return false;
    return std::any_of(mAddEuqipmentList_.begin(), mAddEuqipmentList_.end(), [&](const auto& e) {
        return e && e->GetDataTypeIndex() == equipment->GetDataTypeIndex() &&
               e->GetDataIndex() == equipment->GetDataIndex();
    });
}

int EmojiText::GetLinesByText(engine::Text* control, const std::string& text) {
    if (!control) return 0;
    engine::TextGenerationSettings settings = control->GetGenerationSettings(engine::Vector2::zero());
    const float width = control->cachedTextGeneratorForLayout().GetPreferredWidth(text, settings);
    return static_cast<int>(std::ceil(width / kLineWidth));
}

void EmojiText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Text::OnPopulateMesh(vh);
    if (mEmojis_.empty() && !(mIsUseHref_ && !mHrefs_.empty())) return;
    vh.GetUIVertexStream(mVerts_);
    // Child objects are made later by the coroutine, not while the mesh is being built.
    if (gameObject()->activeInHierarchy()) StartCoroutine(PlaceInlineContent());
}

engine::Routine EmojiText::PlaceInlineContent() {
    const engine::WaitUntil laidOut([this] { return cachedTextGenerator().vertexCount() > 0; });
    co_await laidOut;
    // Both steps test mVerts_ again, since ClearText may have emptied it during the wait.
    PlaceEmojis();
    ComputeLinkBoxes();
}

void EmojiText::PlaceEmojis() {
    if (mEmojis_.empty() || mVerts_.empty()) return;
    // The mesh can be rebuilt several times for one text; without this the pictures would pile up.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(transform()->GetChild(i)->gameObject());
    const int size = fontSize();
    for (const EmojiStruct& e : mEmojis_) {
        engine::GameObject* go = engine::GameObject::Create("emoji_" + std::to_string(e.mId_), transform(), true);
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        go->transform()->SetLocalScale(engine::Vector3::one());
        auto* image = go->AddComponent<engine::Image>();
        if (auto emoji = Link<IAXChatRunningData>::Get().GetEmojiDataByIndex(e.mId_)) {
            engine::Ref<engine::Image> target(image);
            emoji->DoAsyncDataReady([target, emoji] {
                // The picture may have been destroyed before its data arrived.
                if (target) target->SetSprite(emoji->mIcon());
            });
        }
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({static_cast<float>(size + 10), static_cast<float>(size + 10)});
        // Position 2 starts at vertex 12. A position of -1, or one past the stream, leaves the
        // picture at the local origin.
        const std::size_t first = static_cast<std::size_t>(e.mPosIndex_) * 6;
        if (e.mPosIndex_ >= 0 && first < mVerts_.size()) {
            const engine::Vector3& p = mVerts_[first].position;
            // Whole pixels: the offsets round down like the size they come from.
            const int half = size / 2;
            const int quarter = size / 4;
            go->transform()->SetLocalPosition(
                {p.x + static_cast<float>(half), p.y + static_cast<float>(quarter), 0.0f});
        }
    }
}

void EmojiText::ComputeLinkBoxes() {
    if (!mIsUseHref_ || mHrefs_.empty() || mVerts_.empty()) return;
    if (auto* outline = GetComponent<OutLineEx>()) {
        outline->Clear();
        outline->SetEnabled(true);
    }
    const int count = static_cast<int>(mVerts_.size());
    for (HrefInfo& link : mHrefs_) {
        link.mBoxesList_.clear();
        const int b = link.mStartIndex_ * 6;
        const int e = link.mEndIndex_ * 6;
        // A link that is not wholly in the mesh gets no boxes and cannot be touched.
        if (b < 0 || b >= count || e > count) continue;
        engine::Bounds box(mVerts_[static_cast<std::size_t>(b)].position, engine::Vector3::zero());
        auto close = [&] { link.mBoxesList_.emplace_back(box.min().x, box.min().y, box.size().x, box.size().y); };
        for (int i = b; i < e && i < count; ++i) {
            const engine::Vector3& p = mVerts_[static_cast<std::size_t>(i)].position;
            // An x to the left of the box is taken as a new line: a link running from 100 to 180
            // that goes on at -150 closes one box and starts another. Vertices at or right of the
            // box's left edge widen it.
            if (box.min().x > p.x) {
                close();
                box = engine::Bounds(p, engine::Vector3::zero());
            } else {
                box.Encapsulate(p);
            }
        }
        close();
    }
}

void EmojiText::OnPointerClick(engine::PointerEventData& e) {
    if (!mIsUseHref_) return;
    engine::Vector2 local;
    // The boxes are in this transform's local space, as the vertices are, so the touch is
    // converted before the test.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position,
                                                                          e.pressEventCamera.get(), local))
        return;
    for (const HrefInfo& link : mHrefs_) {
        for (const engine::Rect& box : link.mBoxesList_) {
            if (!box.Contains(local)) continue;
            // While the popup is open, a touch on a link changes nothing in it.
            if (WidgetSupport::IsPopUpOpen(WindowNames::kUI_Equip_Popup)) return;
            if (auto* popup = WidgetSupport::OpenPopUp<IUI_Equip_Popup>(WindowNames::kUI_Equip_Popup)) {
                popup->SetIsChatShow(true);
                popup->InitWithData(link.mEquipData_, -1);
            }
            return;
        }
    }
}

void EmojiText::Reflect(engine::TypeBuilder<EmojiText>& t) {
    t.Base<engine::Text>();
    t.Field("mIsUseHref_", &EmojiText::mIsUseHref_);
    t.Field("mInputField_", &EmojiText::mInputField_);
    t.Field("mIsMe_", &EmojiText::mIsMe_);
}

ENGINE_REGISTER_TYPE(EmojiText);

}  // namespace game
