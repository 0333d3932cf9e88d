#pragma once

#include <string>

namespace game {

// Assertion calls of the data model and the activity screens. They test nothing in this build: every call
// returns normally and leaves no trace, whatever it is given.
class Asserter {
public:
    static inline bool enable = false;

    static void AssertIsTrue(bool condition, const std::string& message) { (void)condition, (void)message; }
    static void AssertIsFalse(bool condition, const std::string& message) { (void)condition, (void)message; }
    static void AssertIsNull(const void* value, const std::string& message) { (void)value, (void)message; }
    static void AssertIsNotNull(const void* value, const std::string& message) { (void)value, (void)message; }
    static void AssertAreEqual(const void* first, const void* second, const std::string& message) {
        (void)first, (void)second, (void)message;
    }
};

}  // namespace game
