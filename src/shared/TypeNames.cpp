#include "shared/TypeNames.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // The class name alone, as the game's messages show it: "Jukebox", not
    // "(anonymous namespace)::Jukebox". Template names keep their arguments.
    auto bracket = text.find('<');
    auto scope = text.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
    if (scope != std::string::npos) text.erase(0, scope + 2);
    return text;
}
