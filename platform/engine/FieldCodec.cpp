/*
 * Turns the fields of reflected types into JSON and back, and copies them between instances.
 * ReadFields goes by the keys of a JSON object and hands each value to its field's read function,
 * while WriteFields and CopyFields go by the type's own field list. A value that does not fit is
 * reported through the ReadContext, which counts it and logs it with its path, and reading goes
 * on. Asset references are loaded on the spot, but references into the same file are queued with a
 * callback, because their targets may not exist yet.
 */
#include "platform/engine/FieldCodec.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace engine {

std::string ReadContext::where() const {
    std::string out;
    for (const std::string& segment : path_) out += segment;
    if (!node_.empty()) out = "node \"" + node_ + "\"" + (out.empty() ? "" : ", " + out);
    return out.empty() ? "(top)" : out;
}

void ReadContext::Problem(std::string_view what) {
    ProblemAt(where(), what);
}

// The count matters beyond the log: ReadEnum compares problems() before and after a read to learn
// whether it failed, so a complaint logged without passing through here would look like success to
// it.
void ReadContext::ProblemAt(const std::string& at, std::string_view what) {
    ++problems_;
    Log::Warningf("{}: {}: {}", file_, at, what);
}

nlohmann::json WriteContext::RefTo(const Object* target) const {
    if (!target) return nullptr;
    // Tried before the asset lookup, so an object the callback knows gets its local reference even
    // if it also has a resource path. The callback may be unset.
    if (localRef)
        if (auto local = localRef(target)) return *local;
    if (auto path = Resources::PathOf(target)) return {{"$asset", *path}};
    // A component of a template asset is named by the template, as it is read.
    if (auto* c = dynamic_cast<const Component*>(target))
        if (auto path = Resources::PathOf(c->gameObject())) return {{"$asset", *path}};
    // Outside the dumped tree and not an asset: named for the reader only.
    return {{"$id", target->GetInstanceID()}, {"$name", target->name()}};
}

namespace detail {

std::string TypeNameOf(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Find(std::type_index(type))) return info->name;
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If demangling
    // fails, the raw type.name() is used instead.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    return TypeRegistry::UnqualifiedName(status == 0 && plain ? plain.get() : type.name());
}

std::string Describe(const nlohmann::json& j) {
    std::string text = j.dump();
    // Keeps log lines short: text of 41 characters or more becomes its first 37 plus "...", 40 in
    // all.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + text;
}

// The range test runs in double, which holds the largest float exactly, so the cast happens after
// the value is known to fit. 1e39 becomes about 3.4e38, and -1e39 the negative of that.
float FloatOf(const nlohmann::json& number, ReadContext& ctx) {
    constexpr double kMax = std::numeric_limits<float>::max();
    const double v = number.get<double>();
    if (v >= -kMax && v <= kMax) return static_cast<float>(v);
    const float clamped = static_cast<float>(v < 0 ? -kMax : kMax);
    ctx.Problem(fmt::format("{} is out of the float range, clamped to {}", Describe(number), clamped));
    return clamped;
}

bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* const* keys, ReadContext& ctx, int minCount) {
    // Works on a copy seeded from the current values, so entries the JSON leaves out keep theirs
    // and a failure halfway leaves `out` untouched. With (1, 2, 3) in `out`, [5, 6] at minCount 2
    // gives (5, 6, 3) and {"y": 9} gives (1, 9, 3). The copy has four slots, so n must be 1 to 4.
    float v[4] = {out[0], n > 1 ? out[1] : 0, n > 2 ? out[2] : 0, n > 3 ? out[3] : 0};
    if (j.is_array()) {
        const int count = static_cast<int>(j.size());
        if (count < minCount || count > n ||
            !std::all_of(j.begin(), j.end(), [](const auto& e) { return e.is_number(); })) {
            ctx.Problem(fmt::format("expected {} numbers, got {}", n, Describe(j)));
            return false;
        }
        for (int i = 0; i < count; ++i) v[i] = FloatOf(j[static_cast<std::size_t>(i)], ctx);
    } else if (j.is_object()) {
        for (const auto& [key, item] : j.items()) {
            // The position of a key in `keys` is the index of its float, so the two orders must
            // match: for Rect, "width" is found at 2 and sets v[2]. One unknown key or non-number
            // rejects the whole value. minCount does not apply to objects.
            auto at = std::find_if(keys, keys + n, [&name = key](const char* k) { return name == k; });
            if (at == keys + n || !item.is_number()) {
                ctx.Problem(fmt::format("bad component \"{}\" in {}", key, Describe(j)));
                return false;
            }
            v[at - keys] = FloatOf(item, ctx);
        }
    } else {
        ctx.Problem(fmt::format("expected {} numbers, got {}", n, Describe(j)));
        return false;
    }
    std::copy(v, v + n, out);
    return true;
}

void WriteFloats(const float* v, int n, nlohmann::json& out) {
    out = nlohmann::json::array();
    // -0.0f compares equal to 0.0f, which is how the test catches it.
    for (int i = 0; i < n; ++i) out.push_back(v[i] == 0.0f ? 0.0f : v[i]);  // no "-0.0" in files
}

void ExpectedProblem(ReadContext& ctx, std::string_view what, const nlohmann::json& j) {
    ctx.Problem(fmt::format("expected {}, got {}", what, Describe(j)));
}

void ReadBool(const nlohmann::json& j, bool& out, ReadContext& ctx) {
    // The integers 0 and 1 pass as well; 2 is refused, and so is 1.0, which the JSON library holds
    // as a float.
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1))
        out = j.get<std::int64_t>() == 1;
    else
        ExpectedProblem(ctx, "true or false", j);
}

namespace {

// The whole number a value holds, as wide as every integer field; nullopt (with a line) for anything else.
std::optional<long double> WholeNumberOf(const nlohmann::json& j, ReadContext& ctx) {
    // is_number_integer() is true for unsigned values too, so they are taken first:
    // 18446744073709551615 fetched as int64 would turn into -1.
    if (j.is_number_integer() && j.is_number_unsigned()) return static_cast<long double>(j.get<std::uint64_t>());
    if (j.is_number_integer()) return static_cast<long double>(j.get<std::int64_t>());
    // A float without a fraction counts as whole: 3.0 passes, 3.5 does not. Huge ones such as
    // 1e300 also pass and are left to the callers' range checks.
    if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) return j.get<double>();
    ExpectedProblem(ctx, "an integer", j);
    return std::nullopt;
}

}  // namespace

bool ReadSigned(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out, ReadContext& ctx) {
    const std::optional<long double> v = WholeNumberOf(j, ctx);
    if (!v) return false;
    // Compared before the cast, since converting a floating value that the integer type cannot
    // hold is undefined.
    if (*v < static_cast<long double>(min) || *v > static_cast<long double>(max)) {
        // The sign alone picks the bound, which relies on min <= 0 <= max. The numeric limits
        // passed by ReadInteger satisfy that: for an 8-bit signed field 300 becomes 127 and -300
        // becomes -128.
        out = *v < 0 ? min : max;
        ctx.Problem(fmt::format("{} is out of range, clamped to {}", Describe(j), out));
        // True although a problem was logged, so ReadInteger stores the clamped number. ReadEnum
        // looks at the problem count instead and keeps its old value.
        return true;
    }
    out = static_cast<std::int64_t>(*v);
    return true;
}

bool ReadUnsigned(const nlohmann::json& j, std::uint64_t max, std::uint64_t& out, ReadContext& ctx) {
    const std::optional<long double> v = WholeNumberOf(j, ctx);
    if (!v) return false;
    if (*v < 0 || *v > static_cast<long double>(max)) {
        // For an 8-bit field -1 becomes 0 and 256 becomes 255.
        out = *v < 0 ? 0 : max;
        ctx.Problem(fmt::format("{} is out of range, clamped to {}", Describe(j), out));
        return true;
    }
    out = static_cast<std::uint64_t>(*v);
    return true;
}

void ReadFloat(const nlohmann::json& j, float& out, ReadContext& ctx) {
    if (j.is_number())
        out = FloatOf(j, ctx);
    else
        ExpectedProblem(ctx, "a number", j);
}

void ReadDouble(const nlohmann::json& j, double& out, ReadContext& ctx) {
    if (j.is_number())
        out = j.get<double>();
    else
        ExpectedProblem(ctx, "a number", j);
}

void ReadString(const nlohmann::json& j, std::string& out, ReadContext& ctx) {
    if (j.is_string())
        out = j.get<std::string>();
    else
        ExpectedProblem(ctx, "a string", j);
}

// Logs nothing, so a caller can probe: ReadEnum takes a string as a name and tries anything else
// as a number. The pointer leads into `j` and is good only while `j` lives unchanged.
const std::string* StringOf(const nlohmann::json& j) {
    return j.is_string() ? j.get_ptr<const std::string*>() : nullptr;
}

void ReadMath(const nlohmann::json& j, Vector2& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    ReadFloats(j, &out.x, 2, keys, ctx, 2);
}

void ReadMath(const nlohmann::json& j, Vector3& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    // Two numbers are enough here, in which case z keeps its value. Passing &out.x relies on x, y
    // and z being adjacent floats, as the other overloads do for their members.
    ReadFloats(j, &out.x, 3, keys, ctx, 2);
}

void ReadMath(const nlohmann::json& j, Vector4& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z", "w"};
    ReadFloats(j, &out.x, 4, keys, ctx, 4);
}

void ReadMath(const nlohmann::json& j, Rect& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "width", "height"};
    ReadFloats(j, &out.x, 4, keys, ctx, 4);
}

void ReadMath(const nlohmann::json& j, Quaternion& out, ReadContext& ctx) {
    // Four numbers are the quaternion itself, three are Euler angles.
    float v[4] = {0, 0, 0, 1};
    static const char* const keys[] = {"x", "y", "z", "w"};
    // Only a list of three is taken as angles; an object goes by the four keys. Since v starts at
    // (0, 0, 0, 1) and not at the field's value, {"y": 0.5} gives (0, 0.5, 0, 1) whatever `out`
    // held.
    if (j.is_array() && j.size() == 3) {
        if (ReadFloats(j, v, 3, keys, ctx, 3)) out = Quaternion::Euler(v[0], v[1], v[2]);
    } else if (ReadFloats(j, v, 4, keys, ctx, 4)) {
        out = Quaternion(v[0], v[1], v[2], v[3]);
    }
}

bool IsNull(const nlohmann::json& j) {
    return j.is_null();
}

bool ExpectObject(const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_object()) return true;
    ExpectedProblem(ctx, "an object", j);
    return false;
}

// Zero and nullopt differ for the caller: an empty list empties the vector field, anything that is
// not a list leaves it alone.
std::optional<std::size_t> ListSize(const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_array()) return j.size();
    ExpectedProblem(ctx, "a list", j);
    return std::nullopt;
}

// Unchecked access: `i` must be below the size ListSize gave for the same value.
const nlohmann::json& ListItem(const nlohmann::json& j, std::size_t i) {
    return j[i];
}

// A plain function pointer with an opaque `state` keeps the loop over the JSON out of the header's
// templates. An empty object makes no calls and still answers true, so a map field becomes empty.
bool VisitMembers(const nlohmann::json& j, ReadContext& ctx,
                  void (*visit)(void* state, const std::string& key, const nlohmann::json& value), void* state) {
    if (!ExpectObject(j, ctx)) return false;
    for (const auto& [key, item] : j.items()) visit(state, key, item);
    return true;
}

// A missing "$type" and one that is not a string look the same to the caller, and neither is
// logged. The pointer leads into `j`.
const std::string* RecordTypeOf(const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    auto type = j.find("$type");
    return type != j.end() && type->is_string() ? type->get_ptr<const std::string*>() : nullptr;
}

void WriteNull(nlohmann::json& out) {
    out = nullptr;
}
void WriteBool(nlohmann::json& out, bool v) {
    out = v;
}
void WriteSigned(nlohmann::json& out, std::int64_t v) {
    out = v;
}
void WriteUnsigned(nlohmann::json& out, std::uint64_t v) {
    out = v;
}
void WriteNumber(nlohmann::json& out, double v) {
    out = v;
}
void WriteString(nlohmann::json& out, const std::string& v) {
    out = v;
}
// Needed even though AppendItem could start a list from null: an empty vector never calls
// AppendItem and would otherwise be written as null.
void WriteList(nlohmann::json& out) {
    out = nlohmann::json::array();
}
void WriteObject(nlohmann::json& out) {
    out = nlohmann::json::object();
}

// The next append may move the elements, so the returned reference has to be filled before this is
// called again on the same list.
nlohmann::json& AppendItem(nlohmann::json& list) {
    list.push_back(nullptr);
    return list.back();
}

nlohmann::json& Member(nlohmann::json& object, const std::string& key) {
    return object[key];
}

void WriteRef(const Object* target, nlohmann::json& out, WriteContext& ctx) {
    out = ctx.RefTo(target);
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#RGB", "#RRGGBB", "#RRGGBBAA".
bool ParseHex(std::string_view s, Color& out) {
    if (s.empty() || s[0] != '#') return false;
    s.remove_prefix(1);
    const bool shortForm = s.size() == 3;
    if (!shortForm && s.size() != 6 && s.size() != 8) return false;
    // Alpha stays 1 unless the eight-digit form supplies a fourth pair.
    float c[4] = {1, 1, 1, 1};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < s.size(); ++i) {
        int hi = HexDigit(s[i * width]);
        // The short form doubles each digit, so F means FF: "#F80" gives 255, 136 and 0, that is
        // 1, about 0.53 and 0.
        int lo = shortForm ? hi : HexDigit(s[i * width + 1]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}

// Names match exactly, including case: "red" is found, "Red" is not.
bool ParseName(std::string_view s, Color& out) {
    static const std::pair<std::string_view, Color> names[] = {
        {"white", Color::white()},     {"black", Color::black()}, {"clear", Color::clear()},   {"red", Color::red()},
        {"green", Color::green()},     {"blue", Color::blue()},   {"yellow", Color::yellow()}, {"cyan", Color::cyan()},
        {"magenta", Color::magenta()}, {"gray", Color::gray()},   {"grey", Color::gray()},
    };
    for (const auto& [n, c] : names)
        if (n == s) return out = c, true;
    return false;
}

}  // namespace

bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (ParseHex(s, out) || ParseName(s, out)) return true;
        ctx.Problem(fmt::format("bad colour {}", Describe(j)));
        return false;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, not at the field's current alpha, so [1, 0, 0] is opaque whatever was
    // there before. With an object, missing r, g or b keep their values: {"a": 0.5} changes alpha
    // alone.
    float c[4] = {out.r, out.g, out.b, 1.0f};
    if (!ReadFloats(j, c, 4, keys, ctx, 3)) return false;
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}

// Keeps component index order, so PickAsset settles on the first component of the wanted type.
// Null yields an empty list too.
std::vector<Object*> ComponentsOf(Object* gameObject) {
    std::vector<Object*> out;
    if (auto* g = dynamic_cast<GameObject*>(gameObject))
        for (int i = 0; i < g->componentCount(); ++i) out.push_back(g->GetComponentAtIndex(i));
    return out;
}

Object* LoadAssetForField(const std::string& path, AssetKind kind, const std::type_info& type, Object* (*pick)(Object*),
                          ReadContext& ctx) {
    Object* asset = Resources::LoadForField(path, kind);
    if (!asset) {
        ctx.Problem(fmt::format("asset \"{}\" not found", path));
        return nullptr;
    }
    // `pick` narrows the asset to what the field can hold, which for a component type is a
    // component of the template and not the asset itself. Null here means the asset exists but
    // does not fit, hence a different message from the one above.
    Object* picked = pick(asset);
    if (!picked)
        ctx.Problem(
            fmt::format("asset \"{}\" is a {}, not a {}", path, Resources::TypeNameOf(asset), TypeNameOf(type)));
    return picked;
}

bool ReadRefNow(const nlohmann::json& j, AssetKind kind, const std::type_info& type, Object* (*pick)(Object*),
                Object*& asset, ReadContext& ctx) {
    if (j.is_null()) {
        asset = nullptr;
        return true;
    }
    if (!j.is_object()) return false;
    auto path = j.find("$asset");
    // False means "not handled here" and logs nothing; the caller then passes the same value to
    // DeferRef, which accepts "$ref" or reports it. A failed load below still answers true, so the
    // field becomes null instead of being deferred.
    if (path == j.end() || !path->is_string()) return false;
    asset = LoadAssetForField(path->get<std::string>(), kind, type, pick, ctx);
    return true;
}

void DeferRef(const nlohmann::json& j, ReadContext& ctx, std::function<bool(Object*)> assign) {
    // The checks run in this order because indexing a const JSON object with a missing key is
    // undefined.
    if (!j.is_object() || !j.contains("$ref") || !j["$ref"].is_string()) {
        ctx.Problem(fmt::format("expected null, {{\"$ref\": ...}} or {{\"$asset\": ...}}, got {}", Describe(j)));
        return;
    }
    if (!ctx.AcceptsRefs()) {
        ctx.Problem("an object reference needs a template to point into");
        return;
    }
    // Stays empty when the reference names no component.
    std::string component;
    if (auto it = j.find("$component"); it != j.end()) {
        if (!it->is_string()) {
            ctx.Problem(fmt::format("\"$component\" must be a type name, got {}", Describe(*it)));
            return;
        }
        component = it->get<std::string>();
    }
    // The path is captured now, as the scopes that make it up will have ended by the time the
    // reference is resolved. The callback made in ReadValue holds the field by reference, so the
    // field must stay at its address until then.
    ctx.Defer(PendingRef{j["$ref"].get<std::string>(), std::move(component), ctx.where(), std::move(assign)});
}

}  // namespace detail

// Collects the chain from this type up to its root, then walks it backwards so base fields come
// first: for C derived from B derived from A, the order is A, B, C. The pointers lead into each
// type's `fields` and break if those lists are altered.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

// Searches from the most derived type upwards, so a field there hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

// Driven by the keys present in `j`, which must be an object: fields it does not mention keep
// their defaults. `self` must point to an instance of the type `info` describes, as nothing can
// check a void pointer.
void ReadFields(const TypeInfo& info, void* self, const nlohmann::json& j, ReadContext& ctx,
                std::initializer_list<std::string_view> skip) {
    for (const auto& [key, value] : j.items()) {
        // "$type" names the record's kind and is no field; `skip` lists further keys to pass over
        // without a complaint.
        if (key == "$type" || std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            ctx.Problem(fmt::format("{} has no field \"{}\", skipped", info.name, key));
            continue;
        }
        // A named local, so the segment stays on the path for the whole read, and problems or
        // deferred references inside it carry this key.
        ReadContext::Scope scope(ctx, "." + key);
        field->read(self, value, ctx);
    }
}

void WriteFields(const TypeInfo& info, const void* self, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::object();
    // If a derived type repeats a base field's name, both write to the same member and the derived
    // one, coming last, stays. That agrees with FindField, which reads into the derived field.
    for (const FieldInfo* f : info.AllFields()) f->write(self, out[f->name], ctx);
}

nlohmann::json WriteFields(const TypeInfo& info, const void* self, WriteContext& ctx) {
    nlohmann::json out;
    WriteFields(info, self, out, ctx);
    return out;
}

void CopyFields(const TypeInfo& info, const void* src, void* dst, const CopyContext& ctx) {
    // A plain copy takes every field; a clone takes those marked OnClone::Copy and leaves the
    // others in `dst` as they are. Both pointers must be instances of the type in `info`.
    for (const FieldInfo* f : info.AllFields())
        if (!ctx.clone || f->onClone == OnClone::Copy) f->copy(src, dst, ctx);
}

}  // namespace engine
