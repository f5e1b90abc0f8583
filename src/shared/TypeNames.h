#pragma once
// Readable class names for log lines: "IntVariableSO", not "13IntVariableSO";
// namespaces are left out ("engine::Scene" is "Scene").
#include <string>
#include <typeinfo>

std::string ReadableTypeName(const std::type_info& type);
