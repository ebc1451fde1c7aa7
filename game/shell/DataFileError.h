#pragma once

#include <stdexcept>

namespace game {

// A level or save file that could not be read or written, or whose XML is not well formed or holds
// a value of the wrong kind. The message names the file (or "XML text") and the cause.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
