#pragma once
// How a value of type T is handed to a listener or a lookup: small scalars by
// value, everything else by const reference. Interfaces that are generic over
// a value type (IGameEvent, ISearch) use it, so their overrides read naturally:
// `void OnLanguageChanged(int index)` and `void OnInfo(const std::string& text)`.
#include <type_traits>

template <class T>
using InParam = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
