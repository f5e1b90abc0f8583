#pragma once

#include <stdexcept>
#include <string>

namespace LevelTool {

// Bad outside input: the message already names the file and the line.
class InputError : public std::runtime_error {
public:
    InputError(const std::string& source, const std::string& message);
};

}  // namespace LevelTool
