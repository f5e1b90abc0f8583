/*
 * Records an asset's path and type and derives its name.
 */
#include "shared/ExtendedSharedAsset.h"

void ExtendedSharedAsset::SetIdentity(std::string_view path, std::string_view type) {
    resourcePath = std::string(path);
    typeName = std::string(type);
    // "a/b" gives "b"; a path without a slash is used whole.
    auto slash = path.find_last_of('/');
    name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
