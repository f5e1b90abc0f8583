#pragma once
// Readable class names for log lines ("IntVariableSO", not "13IntVariableSO").
#include <string>
#include <typeinfo>

std::string ReadableTypeName(const std::type_info& type);
