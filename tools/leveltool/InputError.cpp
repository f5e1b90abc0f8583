/*
 * Puts the source in front of the message, joined by a colon.
 */
#include "leveltool/InputError.h"

namespace LevelTool {

InputError::InputError(const std::string& source, const std::string& message)
    : std::runtime_error(source + ": " + message) {}

}  // namespace LevelTool
