/*
 * Turns an exception caught from game code into one error line in the log. Both Report overloads
 * get the text through CurrentWhat, and the one with a target checks that the object is alive
 * before reading its type or name.
 */
#include "platform/engine/GameCall.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

// The text of the exception being handled.
std::string CurrentWhat() {
    // Rethrowing is how the current exception's type is found. Outside a catch block a bare throw
    // ends the program.
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string CppName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the raw type name is used
    // instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return TypeRegistry::UnqualifiedName(status == 0 && demangled ? demangled.get() : type.name());
}

std::string TypeName(const Object* target) {
    const TypeInfo* info = TypeRegistry::Of(target);
    return info ? info->name : CppName(typeid(*target));
}

}  // namespace

std::string GameCall::Describe(const Object* target) {
    if (!IsAlive(target)) return "a destroyed object";
    return fmt::format("{} on '{}'", TypeName(target), target->name());
}

void GameCall::Report(const Object* target, std::string_view hook) {
    const std::string what = CurrentWhat();
    if (!IsAlive(target)) {
        Log::Errorf("Exception in {}{}: {}", hook, target ? " of a destroyed object" : "", what);
        return;
    }
    Log::Errorf("Exception in {}.{} on '{}': {}", TypeName(target), hook, target->name(), what);
}

void GameCall::Report(std::string_view callee) {
    Log::Errorf("Exception in {}: {}", callee, CurrentWhat());
}

}  // namespace engine
