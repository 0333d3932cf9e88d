/*
 * Turns an AI record into one byte string, most significant byte first. Write builds a table from
 * id to parameter kinds for conditions and another for actions, writes both tables, then walks the
 * AIs, their groups and their blocks. WriteValues looks up the same tables to choose the form of
 * each value, so the values match the kinds announced at the start. A value that cannot be written
 * throws WriteError, which Write turns into its error text.
 */
#include "tools/ai/AIStreamWriter.h"

#include "framework/data/AIDataStruct.h"
#include "framework/data/AIValueText.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace game {
namespace {

// Stays inside this file: Write catches this type alone, so any other exception passes on to its
// caller.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Out {
public:
    std::string bytes;

    // Keeps the low 8 bits, so callers can pass a wider value already shifted into place.
    void Byte(int v) { bytes.push_back(static_cast<char>(v & 0xFF)); }
    // Takes 64 bits so that a container size is checked before it is narrowed. 300 is written as
    // 01 2C and -2 as FF FE.
    void Int16(std::int64_t v, const std::string& what) {
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
            throw WriteError(fmt::format("{} {} does not fit 16 bits", what, v));
        Byte(static_cast<int>(v >> 8));
        Byte(static_cast<int>(v));
    }
    void Int32(std::int32_t v) {
        // Unsigned, so that shifting a negative number brings down its plain two's complement
        // bits: -2 gives FF FF FF FE.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<int>(u >> shift));
    }
    void String(const std::string& s, const std::string& what) {
        // The length prefix is a signed 16-bit number, which sets this limit. It counts bytes, not
        // characters: "abc" is written as 00 03 61 62 63.
        if (s.size() > 32767) throw WriteError(fmt::format("{} is longer than 32767 bytes", what));
        Int16(static_cast<std::int64_t>(s.size()), what);
        bytes += s;
    }
};

using Kinds = std::map<int, std::vector<AIDataType>>;

Kinds KindsOf(const std::vector<AIParameter>& entries) {
    Kinds kinds;
    for (const AIParameter& e : entries) {
        std::vector<AIDataType>& list = kinds[e.id];
        // When an id occurs twice the later entry replaces the earlier one; without the clear
        // their kinds would be joined into one longer list.
        list.clear();
        for (const AIParam& p : e.paramValues) list.push_back(p.mType);
    }
    return kinds;
}

// The map gives each id once and in ascending order, whatever the order in the record: entries 7,
// 3, 7 write a count of 2, then 3, then 7.
void WriteTypes(Out& out, const Kinds& kinds, const char* what) {
    out.Int16(static_cast<std::int64_t>(kinds.size()), fmt::format("{} type count", what));
    for (const auto& [id, list] : kinds) {
        out.Int16(id, fmt::format("{} id", what));
        out.Int16(static_cast<std::int64_t>(list.size()), fmt::format("{} {} parameter count", what, id));
        for (AIDataType k : list) out.Int16(static_cast<int>(k), "parameter kind");
    }
}

void WriteValues(Out& out, const AIActionValue& value, const Kinds& kinds, const std::string& where) {
    const auto it = kinds.find(value.id);
    if (it == kinds.end()) throw WriteError(fmt::format("{}: id {} has no type entry", where, value.id));
    for (std::size_t m = 0; m < it->second.size(); ++m) {
        // The type table decides how many values follow. Missing ones are written from empty text
        // and surplus ones are dropped, so the stream keeps in step with the table.
        const std::string_view text = m < value.valueList.size() ? value.valueList[m] : std::string_view();
        switch (it->second[m]) {
            case AIDataType::eTypeInt:
                out.Int32(AIValueText::Int(text));
                break;
            case AIDataType::eTypeString:
            case AIDataType::eTypeAIGroup:
                out.String(std::string(text), where + " text value");
                break;
            case AIDataType::eTypeList:
                out.Int16(AIValueText::ListChoice(text), where + " list value");
                break;
            case AIDataType::eTypeAIList:
                out.Int16(AIValueText::Int(text), where + " AI value");
                break;
            case AIDataType::eTypeAniAction:
                // Written without a count, unlike an array.
                for (std::int32_t v : AIValueText::Pair(text)) out.Int32(v);
                break;
            case AIDataType::eTypeArray: {
                const auto values = AIValueText::Array(text);
                // The count goes first because the length varies: three numbers take 4 + 12 = 16
                // bytes.
                out.Int32(static_cast<std::int32_t>(values.size()));
                for (std::int32_t v : values) out.Int32(v);
                break;
            }
            default:
                break;  // a kind the library does not know carries no value
        }
    }
}

}  // namespace

std::optional<std::string> AIStreamWriter::Write(const AIDataStruct& record, std::string& error) {
    const Kinds conditions = KindsOf(record.conditionList);
    const Kinds actions = KindsOf(record.actionList);
    Out out;
    try {
        // The tables go before the AIs because the values carry no kinds of their own; a reader
        // needs the tables to know how long each value is.
        WriteTypes(out, conditions, "condition");
        WriteTypes(out, actions, "action");
        out.Int16(static_cast<std::int64_t>(record.allAIs.size()), "AI count");
        for (const AIElement& ai : record.allAIs) {
            out.String(ai.name, "AI name");
            out.Int16(static_cast<std::int64_t>(ai.allStates.size()), "group count");
            for (const AIState& state : ai.allStates) {
                out.String(state.name, "group name");
                out.Int16(static_cast<std::int64_t>(state.blocks.size()), "block count");
                for (std::size_t b = 0; b < state.blocks.size(); ++b) {
                    const AIBlock& block = state.blocks[b];
                    const std::string where = fmt::format("AI \"{}\" group \"{}\" block {}", ai.name, state.name, b);
                    // All three counts stand before the block's contents. The action lists follow
                    // one another with no mark between them, so the first action count is what
                    // shows where the else actions begin.
                    out.Int16(static_cast<std::int64_t>(block.conditions.size()), where + " condition count");
                    out.Int16(static_cast<std::int64_t>(block.success.size()), where + " action count");
                    out.Int16(static_cast<std::int64_t>(block.fail.size()), where + " else action count");
                    for (const AIConditionValue& c : block.conditions) {
                        // The record's 1 is AND (0 in the stream); every other value is OR (1).
                        out.Byte(c.connectType == 1 ? 0 : 1);
                        out.Int16(c.id, where + " condition id");
                        WriteValues(out, c, conditions, where);
                    }
                    // Both lists take their kinds from the action table.
                    for (const auto* list : {&block.success, &block.fail}) {
                        for (const AIActionValue& a : *list) {
                            out.Int16(a.id, where + " action id");
                            WriteValues(out, a, actions, where);
                        }
                    }
                }
            }
        }
    } catch (const WriteError& e) {
        // The bytes written so far are dropped, so a caller gets a whole stream or none.
        error = e.what();
        return std::nullopt;
    }
    // A member of a local object is not moved from implicitly, so without the move the whole
    // stream would be copied.
    return std::move(out.bytes);
}

}  // namespace game
