/*
 * Serialises a clip description into one byte string, section after section. No tags separate the
 * sections, so the order and width of the writes are the format itself, and a reader finds its way
 * by the counts alone. Lists nested in frames and actions are flattened: first the counts and
 * offsets of all owners, then the elements of all owners in one run.
 */
#include "tools/clip/ClipWriter.h"

namespace game {

namespace {

// A count byte per entry, then the running offsets and the total; answers the total.
template <class List, class Size>
int CountsAndOffsets(std::string& out, const List& list, Size size) {
    // Sizes 2, 0 and 3 give the bytes 2, 0, 3, then the offsets 0, 2, 2 and the total 5. An empty
    // entry shares its offset with the next one.
    for (const auto& e : list) ClipWriter::Byte(out, static_cast<int>(size(e)));
    int total = 0;
    for (const auto& e : list) {
        ClipWriter::Int16(out, total);
        total += static_cast<int>(size(e));
    }
    ClipWriter::Int16(out, total);
    return total;
}

}  // namespace

std::string ClipWriter::Write(const ClipDescription& clip) {
    std::string out;
    Byte(out, 0);
    Byte(out, static_cast<int>(clip.textures.size()));
    for (const auto& t : clip.textures) {
        String(out, t.name);
        Byte(out, static_cast<int>(t.suits.size()));
        for (const auto& s : t.suits) String(out, s);
    }

    Int16(out, static_cast<int>(clip.modules.size()));
    for (const auto& m : clip.modules) {
        Byte(out, m.texture);
        for (int v : m.rect) Int16(out, v);
    }
    // No blocks and no values: the skipped items stay minimal.
    Int16(out, 0);
    Int16(out, 0);
    Int16(out, 0);

    Int16(out, static_cast<int>(clip.frames.size()));
    for (const auto& f : clip.frames) {
        Byte(out, f.collisionBox);
        Byte(out, f.attackBox);
    }
    const int sprites = CountsAndOffsets(out, clip.frames, [](const auto& f) { return f.sprites.size(); });

    // CountsAndOffsets has already ended with this total; it is written a second time here as the
    // length of the sprite run.
    Int16(out, sprites);
    // The frames must be walked in the same order as for the offsets, which index into this flat
    // run.
    for (const auto& f : clip.frames)
        for (const auto& s : f.sprites) {
            Byte(out, s.flip);
            Int16(out, s.module);
            Int16(out, s.x);
            Int16(out, s.y);
            Int16(out, 0);
            Int16(out, 0);
            // A transform of -1 goes out as the bytes FF FF.
            Int16(out, s.transform);
            Int16(out, 0);
        }

    Int16(out, static_cast<int>(clip.actions.size()));
    for (std::size_t a = 0; a < clip.actions.size(); ++a) Byte(out, 0);
    const int sequences = CountsAndOffsets(out, clip.actions, [](const auto& a) { return a.sequences.size(); });

    Int16(out, sequences);
    for (const auto& a : clip.actions)
        for (const auto& s : a.sequences) {
            for (int i = 0; i < 4; ++i) Int16(out, 0);
            Byte(out, s.duration);
            Int16(out, s.frame);
            for (int i = 0; i < 3; ++i) Int16(out, 0);
            Int16(out, 0);  // no pairs
            Int16(out, 0);  // no groups
        }

    // Both box counts come before either list of boxes.
    Int16(out, static_cast<int>(clip.collisionBoxes.size()));
    Int16(out, static_cast<int>(clip.attackBoxes.size()));
    for (const auto& b : clip.collisionBoxes)
        for (int v : b) Int16(out, v);
    for (const auto& b : clip.attackBoxes)
        for (int v : b) Int16(out, v);

    Int16(out, clip.mechs);
    // Five zero bytes for each mech, so 2 mechs add 10 bytes. The test keeps a negative count from
    // turning into a huge size_t.
    out.append(static_cast<std::size_t>(clip.mechs > 0 ? 5 * clip.mechs : 0), '\0');

    Int16(out, static_cast<int>(clip.transforms.size()));
    for (const auto& t : clip.transforms) {
        Int16(out, t.rotation);
        Int32(out, t.scaleX);
        Int32(out, t.scaleY);
        Int32(out, t.argb);
    }
    return out;
}

}  // namespace game
