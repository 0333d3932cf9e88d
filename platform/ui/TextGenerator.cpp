/*
 * Breaks a string into lines and produces positioned quads, per-character data and preferred sizes
 * from simple font metrics. Tokenise decodes the text and resolves rich text tags into items,
 * Arrange groups the items into lines, and Populate places the lines by anchor and pivot and emits
 * the vertices. The measuring methods stop after Arrange and leave the generator's cached result
 * alone. Working buffers are kept per thread and overwritten by each layout, so a layout must be
 * read before the next one of its kind starts.
 */
#include "platform/ui/TextGenerator.h"

#include "platform/engine/Utf16.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Glyphs are drawn, spaces only take room, and breaks and tags take no width at all.
enum class ItemKind { Glyph, Space, Break, Tag };

// One decoded code point. Its index and length count UTF-16 units, so results can be addressed by
// UTF-16 position even though the layout works on code points.
struct Item {
    char32_t c = 0;
    int index16 = 0;
    int len16 = 1;
    float size = 0;
    Color32 color;
    ItemKind kind = ItemKind::Glyph;
};

struct Line {
    size_t begin = 0;  // item range [begin, end)
    size_t end = 0;
    float width = 0;
    float height = 0;
};

struct Layout {
    std::vector<Item> items;
    std::vector<Line> lines;
    float width = 0;   // widest line
    float height = 0;  // sum of line heights
};

// Returns -1 for anything that is not a hex digit, which the colour parser uses to reject the
// whole tag.
int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Whether a tag's part, in code points, is exactly the ASCII word.
bool IsWord(std::u32string_view part, std::string_view word) {
    // The lengths are compared first, which keeps the comparison from running past the shorter
    // word. Case matters.
    return part.size() == word.size() && std::equal(part.begin(), part.end(), word.begin(), [](char32_t c, char w) {
               return c == static_cast<unsigned char>(w);
           });
}

// Tags are parsed in place: texts with colour and size tags are laid out whenever they change.
std::optional<Color32> ParseTagColor(std::u32string_view v) {
    struct Named {
        const char* name;
        Color32 color;
    };
    static const std::array<Named, 10> kNames = {{{"white", {255, 255, 255, 255}},
                                                  {"black", {0, 0, 0, 255}},
                                                  {"red", {255, 0, 0, 255}},
                                                  {"green", {0, 128, 0, 255}},
                                                  {"blue", {0, 0, 255, 255}},
                                                  {"yellow", {255, 255, 0, 255}},
                                                  {"cyan", {0, 255, 255, 255}},
                                                  {"magenta", {255, 0, 255, 255}},
                                                  {"grey", {128, 128, 128, 255}},
                                                  {"orange", {255, 165, 0, 255}}}};
    if (!v.empty() && v[0] == '#') {
        const size_t n = v.size() - 1;
        // Three or six digits give an opaque colour; four or eight also carry alpha.
        if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
        std::array<int, 8> d{};
        for (size_t i = 0; i < n; ++i) {
            d[i] = HexDigit(v[i + 1]);
            if (d[i] < 0) return std::nullopt;
        }
        auto pair = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
        // Times 17 doubles the digit, as in the short CSS form: 8 becomes 136 (0x88) and f becomes
        // 255, so "#f80" is 255, 136, 0.
        auto single = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
        if (n == 3 || n == 4) return Color32{single(0), single(1), single(2), n == 4 ? single(3) : uint8_t{255}};
        return Color32{pair(0), pair(2), pair(4), n == 8 ? pair(6) : uint8_t{255}};
    }
    // Names match in full and in lower case only, so "Red" yields nothing and its tag prints as
    // text.
    for (const auto& named : kNames) {
        if (IsWord(v, named.name)) return named.color;
    }
    return std::nullopt;
}

// Digits only, within an int: a size past it (a chat line may hold any text) prints as written.
std::optional<int> ParseTagSize(std::u32string_view v) {
    if (v.empty()) return std::nullopt;
    int points = 0;
    for (const char32_t c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = static_cast<int>(c - '0');
        // Tested before multiplying, so the sum cannot overflow. After 214748364 a digit 7 still
        // passes and gives 2147483647, while an 8 is refused.
        if (points > (std::numeric_limits<int>::max() - digit) / 10) return std::nullopt;
        points = points * 10 + digit;
    }
    return points;
}

// A recognised tag changes the style stack and takes no room; anything else prints as written.
bool ApplyTag(std::u32string_view body, std::vector<float>& sizes, std::vector<Color32>& colors, int& styleDepth) {
    const bool closing = !body.empty() && body[0] == '/';
    const std::u32string_view rest = closing ? body.substr(1) : body;
    // "color=#f00" splits into the name "color" and the value "#f00". Without an equals sign the
    // whole rest is the name and the value is empty.
    const size_t eq = rest.find(U'=');
    const std::u32string_view name = rest.substr(0, eq);
    const std::u32string_view value = eq == std::u32string_view::npos ? std::u32string_view{} : rest.substr(eq + 1);
    if (IsWord(name, "b") || IsWord(name, "i")) {
        // These two take no value, so "<b=1>" is printed as written.
        if (eq != std::u32string_view::npos) return false;
        styleDepth += closing ? -1 : 1;
        return true;
    }
    if (IsWord(name, "size")) {
        if (closing) {
            // The bottom entry is the base size and must stay, since Tokenise reads the top for
            // each character. A surplus closing tag is therefore swallowed without effect.
            if (sizes.size() > 1) sizes.pop_back();
            return eq == std::u32string_view::npos;
        }
        const auto points = ParseTagSize(value);
        if (!points) return false;
        // The tag's size replaces the current one outright, so tagged text keeps it while best fit
        // tries other base sizes.
        sizes.push_back(static_cast<float>(*points));
        return true;
    }
    if (IsWord(name, "color")) {
        if (closing) {
            if (colors.size() > 1) colors.pop_back();
            return eq == std::u32string_view::npos;
        }
        const auto c = ParseTagColor(value);
        if (!c) return false;
        // Colours nest like sizes: the matching closing tag brings back the colour that was in
        // force before.
        colors.push_back(*c);
        return true;
    }
    // Hidden with any value, opening or closing, and without a change to size or colour.
    return IsWord(name, "material");
}

// Buffers of the layout, reused: texts are laid out whenever they change, many a frame.
struct Scratch {
    std::vector<char32_t> cps;
    std::vector<int> index16;
    std::vector<float> sizes;
    std::vector<Color32> colors;
};

Scratch& TheScratch() {
    // One set per thread, so layouts on different threads do not share buffers.
    thread_local Scratch s;
    return s;
}

void Tokenise(std::string_view text, const TextGenerationSettings& s, float size, std::vector<Item>& items) {
    Scratch& scratch = TheScratch();
    std::vector<char32_t>& cps = scratch.cps;
    ui_text::DecodeUtf8(text, cps);
    std::vector<int>& index16 = scratch.index16;
    index16.assign(cps.size() + 1, 0);
    // A running sum of unit counts. For "a", a character that needs a surrogate pair, and "b", the
    // indices are 0, 1, 3 and the end is 4.
    for (size_t i = 0; i < cps.size(); ++i) index16[i + 1] = index16[i] + ui_text::Utf16Units(cps[i]);

    std::vector<float>& sizes = scratch.sizes;
    sizes.assign(1, size);
    std::vector<Color32>& colors = scratch.colors;
    colors.assign(1, Color32(s.color));
    int styleDepth = 0;
    items.clear();
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (s.richText && c == '<') {
            const auto close = std::find(cps.begin() + static_cast<std::ptrdiff_t>(i) + 1, cps.end(), U'>');
            // The first '>' ends the tag. When there is none, or the tag is not recognised, the
            // '<' becomes an ordinary glyph and scanning goes on with the next character.
            if (close != cps.end()) {
                const auto j = static_cast<size_t>(close - cps.begin());
                const std::u32string_view body(cps.data() + i + 1, j - i - 1);
                if (ApplyTag(body, sizes, colors, styleDepth)) {
                    // Each code point of a tag is kept as an item, so characters inside tags also
                    // get an entry in the character data.
                    for (size_t k = i; k <= j; ++k) {
                        items.push_back(
                            {cps[k], index16[k], ui_text::Utf16Units(cps[k]), 0, colors.back(), ItemKind::Tag});
                    }
                    // Lands on the '>', and the loop's own increment then moves past it.
                    i = j;
                    continue;
                }
            }
        }
        ItemKind kind = ItemKind::Glyph;
        if (c == '\n')
            kind = ItemKind::Break;
        else if (c == ' ' || c == '\t' || c == '\r')
            kind = ItemKind::Space;
        items.push_back({c, index16[i], ui_text::Utf16Units(c), sizes.back(), colors.back(), kind});
    }
}

float AdvanceOf(const Item& it, const FontMetrics& m) {
    // A carriage return counts as a space but has no width, so "\r\n" lays out like "\n".
    if (it.kind == ItemKind::Tag || it.kind == ItemKind::Break || it.c == '\r') return 0;
    // Advances are fractions of the font size: 0.5 at size 14 takes 7 units.
    return m.Advance(it.c) * it.size;
}

// Lays the text out into `out`, whose buffers are reused.
void Arrange(std::string_view text, const TextGenerationSettings& s, float size, bool wrap, Layout& out) {
    out.lines.clear();
    out.width = out.height = 0;
    Tokenise(text, s, size, out.items);
    const float maxWidth = s.generationExtents.x;
    // Measuring the preferred width turns wrapping off through the argument, whatever the overflow
    // mode says.
    const bool wrapping = wrap && s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto& items = out.items;

    // The spaces a wrap leaves at a line's end take no room: they neither push the line out of its box nor
    // move aligned text.
    auto closeLine = [&](size_t begin, size_t end, bool wrapped) {
        Line line{begin, end, 0, 0};
        float tallest = 0;
        float trailing = 0;
        for (size_t k = begin; k < end; ++k) {
            const float adv = AdvanceOf(items[k], s.font);
            line.width += adv;
            // Adds up the room after the last glyph. Tags add nothing and do not end the run, so
            // spaces before a closing tag still count as trailing.
            trailing = items[k].kind == ItemKind::Glyph ? 0 : trailing + adv;
            if (items[k].kind != ItemKind::Tag) tallest = std::max(tallest, items[k].size);
        }
        // With advances of 7, a wrapped "ab cd " is 42 - 7 = 35 wide. A line ended by a break or
        // by the end of the text keeps its trailing spaces.
        if (wrapped) line.width -= trailing;
        // A line without any sized item, such as the empty one after a final break, takes the base
        // size and so keeps its height.
        line.height = (tallest > 0 ? tallest : size) * s.font.lineHeight * s.lineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(line);
    };

    size_t lineStart = 0;
    size_t lastBreak = 0;  // item index where a wrapped line may start; lineStart when none
    float x = 0;
    bool lineHasGlyph = false;
    bool prevWide = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.kind == ItemKind::Break) {
            // The break belongs to the line it ends, so "a\n" gives the item ranges [0, 2) and [2,
            // 2).
            closeLine(lineStart, i + 1, false);
            lineStart = lastBreak = i + 1;
            x = 0;
            lineHasGlyph = prevWide = false;
            continue;
        }
        const float adv = AdvanceOf(it, s.font);
        // A space never starts a new line, even beyond the box; it only marks the next item as a
        // possible line start.
        if (it.kind == ItemKind::Space) {
            x += adv;
            lastBreak = i + 1;
            prevWide = false;
            continue;
        }
        if (it.kind == ItemKind::Tag) continue;
        const bool wide = ui_text::IsWide(it.c);
        // A line may also break before or after a wide character, without a space. The last test
        // keeps a break already set at this item.
        if (lineHasGlyph && (wide || prevWide) && lastBreak < i) lastBreak = i;
        // The glyph test guarantees progress: a glyph wider than the box stays on its line instead
        // of leaving an empty one behind. The small tolerance keeps rounding from wrapping a line
        // that fills the box exactly.
        if (wrapping && lineHasGlyph && x + adv > maxWidth + 1e-3f) {
            // Without a break opportunity on this line, the word is split right before the glyph
            // that does not fit.
            const size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            closeLine(lineStart, breakAt, true);
            lineStart = lastBreak = breakAt;
            x = 0;
            lineHasGlyph = false;
            // Items after the break were already passed, so their width is counted anew for the
            // next line. With advances of 7 and a box of 35, "ab cdef" overflows at "e": the first
            // line is "ab", 14 wide, and x restarts at 14 for "cd".
            for (size_t k = breakAt; k < i; ++k) {
                x += AdvanceOf(items[k], s.font);
                lineHasGlyph = lineHasGlyph || items[k].kind == ItemKind::Glyph;
            }
        }
        x += adv;
        lineHasGlyph = true;
        prevWide = wide;
    }
    // Runs for empty text too, so there is always at least one line and an empty text measures one
    // line high.
    closeLine(lineStart, items.size(), false);
}

// One layout for Populate and one for the measurements, each reused.
Layout& PopulateLayout() {
    thread_local Layout l;
    return l;
}

Layout& MeasureLayout() {
    // Holds the latest measurement on this thread; its result has to be copied out before another
    // one is made.
    thread_local Layout l;
    return l;
}

bool Fits(const Layout& l, const TextGenerationSettings& s) {
    // An overflowing axis always fits. If both overflow, best fit settles on the first size it
    // tries.
    const bool widthOk = s.horizontalOverflow == HorizontalWrapMode::Overflow ||
                         std::all_of(l.lines.begin(), l.lines.end(),
                                     [&](const Line& line) { return line.width <= s.generationExtents.x + 1e-3f; });
    const bool heightOk = s.verticalOverflow == VerticalWrapMode::Overflow || l.height <= s.generationExtents.y + 1e-3f;
    return widthOk && heightOk;
}

}  // namespace

float FontMetrics::Advance(char32_t c) const {
    // Overrides for single characters win over the general narrow and wide advances.
    if (auto it = advanceOverrides.find(c); it != advanceOverrides.end()) return it->second;
    return ui_text::IsWide(c) ? wideAdvance : narrowAdvance;
}

bool TextGenerationSettings::operator==(const TextGenerationSettings& o) const {
    // This comparison decides whether Populate may keep its last result. A new setting that
    // affects the layout has to be added here, or a change to it would leave stale vertices.
    return font.lineHeight == o.font.lineHeight && font.narrowAdvance == o.font.narrowAdvance &&
           font.wideAdvance == o.font.wideAdvance && font.advanceOverrides == o.font.advanceOverrides &&
           color == o.color && fontSize == o.fontSize && lineSpacing == o.lineSpacing && richText == o.richText &&
           scaleFactor == o.scaleFactor && fontStyle == o.fontStyle && textAnchor == o.textAnchor &&
           resizeTextForBestFit == o.resizeTextForBestFit && resizeTextMinSize == o.resizeTextMinSize &&
           resizeTextMaxSize == o.resizeTextMaxSize && verticalOverflow == o.verticalOverflow &&
           horizontalOverflow == o.horizontalOverflow && generationExtents == o.generationExtents && pivot == o.pivot;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    // The valid_ flag is needed because a fresh generator would otherwise match an empty text with
    // default settings and skip its first layout.
    if (valid_ && text == lastText_ && s == lastSettings_) return true;
    // The text is copied because the argument is only a view and must be comparable on a later
    // call.
    lastText_.assign(text);
    lastSettings_ = s;
    valid_ = true;
    verts_.clear();
    characters_.clear();
    lines_.clear();

    float size = static_cast<float>(s.fontSize);
    Layout& layout = PopulateLayout();
    if (s.resizeTextForBestFit) {
        // If the minimum is above the maximum, the lower bound becomes the maximum and only that
        // one size is tried.
        const int lo = std::min(s.resizeTextMinSize, s.resizeTextMaxSize);
        int chosen = lo;
        // Goes from the largest size down and stops at the first that fits. Each try is a full
        // layout, so a range of 10 to 40 can cost 31 of them. If none fits, the lower bound is
        // used.
        for (int candidate = s.resizeTextMaxSize; candidate >= lo; --candidate) {
            Arrange(text, s, static_cast<float>(candidate), true, layout);
            if (Fits(layout, s)) {
                chosen = candidate;
                break;
            }
        }
        size = static_cast<float>(chosen);
    }
    Arrange(text, s, size, true, layout);
    // Reported in scaled pixels, 14 at a scale of 1.5 being 21, while the vertices below stay in
    // unscaled units.
    fontSizeUsed_ = static_cast<int>(std::lround(size * s.scaleFactor));

    const float w = s.generationExtents.x;
    const float h = s.generationExtents.y;
    const int anchor = static_cast<int>(s.textAnchor);
    // The anchor is read as a cell of a 3 by 3 grid, row by row: 5 is row 1, column 2, so middle
    // and right. Reordering the enum would break this.
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float left = -s.pivot.x * w;
    // Positions are relative to the pivot with y pointing up: a 100 by 40 box with a centred pivot
    // has its left edge at -50 and its top at 20.
    const float top = (1.0f - s.pivot.y) * h;
    // The free height goes above the text by row. In that box, text 20 high starts at 20, 10 or 0
    // for top, middle or bottom.
    float y = top - (h - layout.height) * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);

    // One entry per UTF-16 unit. The items' indices address this array, so both ways of counting
    // must agree on the same text.
    characters_.assign(static_cast<size_t>(Utf16::Length(text)), UICharInfo{});
    float used = 0;
    for (const Line& line : layout.lines) {
        used += line.height;
        // Truncation drops whole lines: one that would pass the bottom draws nothing, yet its line
        // and character entries are still recorded.
        const bool shown = s.verticalOverflow == VerticalWrapMode::Overflow || used <= h + 1e-3f;
        const int start =
            line.begin < layout.items.size() ? layout.items[line.begin].index16 : static_cast<int>(characters_.size());
        // An empty last line has no item to take an index from, so it starts at the character
        // count.
        lines_.push_back({start, static_cast<int>(std::lround(line.height)), y});
        float x = left + (w - line.width) * (column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f);
        for (size_t k = line.begin; k < line.end; ++k) {
            const Item& it = layout.items[k];
            const float adv = AdvanceOf(it, s.font);
            // Both halves of a surrogate pair get the same position and advance.
            for (int u = 0; u < it.len16; ++u) {
                characters_[static_cast<size_t>(it.index16) + static_cast<size_t>(u)] = UICharInfo{Vector2{x, y}, adv};
            }
            if (shown && it.kind == ItemKind::Glyph) {
                // The quad is centred in the line: with a height of 20 and a size of 14 there are
                // 3 units above and below it.
                const float glyphTop = y - (line.height - it.size) * 0.5f;
                const float bottom = glyphTop - it.size;
                // Two triangles, so two of the corners appear twice and each glyph adds six
                // vertices.
                const std::array<Vector2, 6> corners = {Vector2{x, glyphTop},     Vector2{x + adv, glyphTop},
                                                        Vector2{x + adv, bottom}, Vector2{x + adv, bottom},
                                                        Vector2{x, bottom},       Vector2{x, glyphTop}};
                for (const Vector2& p : corners) verts_.push_back({Vector3{p.x, p.y, 0}, it.color, Vector4{}});
            }
            x += adv;
        }
        y -= line.height;
    }
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) const {
    Layout& layout = MeasureLayout();
    // Uses the plain font size without best fit and without wrapping, so only explicit breaks end
    // a line.
    Arrange(text, s, static_cast<float>(s.fontSize), false, layout);
    return layout.width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) const {
    Layout& layout = MeasureLayout();
    // Wraps at the width in the settings, so the same text grows taller as that width shrinks; the
    // height in the settings has no influence.
    Arrange(text, s, static_cast<float>(s.fontSize), true, layout);
    return layout.height;
}

}  // namespace engine
