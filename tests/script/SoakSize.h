#pragma once
// How long the monkey and kill tests run: a few seconds in CI (less under the
// sanitizers), as long as scripts/soak.sh asks through the environment.
#include <cstdlib>
#include <string>

namespace script_test {

inline int SoakSize(const char* variable, int inCi, int underSanitizer) {
    if (const char* asked = std::getenv(variable); asked && *asked) return std::atoi(asked);
#if defined(__SANITIZE_ADDRESS__)
    (void)inCi;
    return underSanitizer;
#else
    (void)underSanitizer;
    return inCi;
#endif
}

}  // namespace script_test
