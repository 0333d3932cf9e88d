#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A read through the wrong getter or of a cell that is not there. The message of
// a cache miss is the triple alone, "(16, 3, 13)", so a wrong number in calling
// code is easy to find.
class GameDataArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A cell read through a rule of another column type; the message names "not default".
class GameDataTypeError : public GameDataArgumentError {
public:
    using GameDataArgumentError::GameDataArgumentError;
};

// A container whose content cannot be parsed into its caches.
class GameDataLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
