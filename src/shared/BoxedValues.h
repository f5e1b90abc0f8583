#pragma once
// An array of boxed values, the usual payload of the object channels and of
// the object scene hooks: e.g. [key, value] of the cloud-save notifications.
// Readers take the elements out with std::any_cast and check what they get.
#include <any>
#include <vector>

using BoxedValues = std::vector<std::any>;
