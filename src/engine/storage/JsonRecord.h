#pragma once
// JSON records: the saved form of the game's plain records (the level record,
// cages, frozen cells, months, statistics...), on nlohmann::ordered_json so
// that keys come out in the order the fields are declared.
//
// Debian's nlohmann-json (3.11.2) only generates to_json/from_json for the
// plain, key-sorting json, so the field list of a record is written once here:
//
//     namespace game {
//     struct CellData { int num = -1; std::vector<int> notes; CellType type{}; };
//     SUDOKU_JSON_RECORD(CellData, num, notes, type)
//     }
//
// Invoke SUDOKU_JSON_RECORD in the namespace of the type (argument-dependent
// lookup finds the functions there), or SUDOKU_JSON_RECORD_FRIEND inside the
// class body, which works wherever the class lives. Write the macro of a
// nested record before the records that hold it (it is how reading finds out
// that a field is a record).
//
// Rules, shared by every record:
// - writing: every listed field becomes a key, in the order listed; lists are
//   arrays (an empty list is [] and never null); enums are their ints; floats
//   are written with the shortest text that reads back the same float (0.1,
//   not 0.10000000149011612); nested records are objects.
// - reading fills the record in place: a missing key, a null or a value of the
//   wrong type keeps what the field held (its default for a new record); keys
//   the record does not list are ignored. An element of a list that has the
//   wrong type becomes a default element, so indices of rows stay in place.
// - no exception leaves ToJsonText or FromJsonText: malformed text is a log
//   line, `false`, and a record left exactly as it was.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#if !defined(__cpp_lib_to_chars)
#include <fmt/format.h>
#endif

#include "engine/core/Logger.h"

#ifndef NLOHMANN_JSON_PASTE
#error "JsonRecord.h expects nlohmann-json 3.9 or later (NLOHMANN_JSON_PASTE)"
#endif

namespace engine::json_record {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A record is anything with a from_json for ordered_json that ADL finds: the
// ones this macro defines, and hand-written ones.
template <class T>
concept Record = requires(const Json& j, T& t) {
    from_json(j, t);
};

// The shortest decimal text of a float, read back as a double: the JSON then
// shows what the player's float was, and reading it gives the same float.
// A standard library without to_chars for floats (the web build's) gets the
// same shortest text from fmt.
inline double ShortestDouble(float value) {
    char text[64];
#if defined(__cpp_lib_to_chars)
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    if (error != std::errc()) return static_cast<double>(value);
#else
    char* end = fmt::format_to_n(text, sizeof(text) - 1, "{}", value).out;
#endif
    *end = '\0';
    return std::strtod(text, nullptr);
}

template <class T>
Json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestDouble(value));
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToValue<typename T::value_type>(element));
        return array;
    } else {
        return Json(value);  // numbers, texts, records (their to_json), what nlohmann knows
    }
}

template <class T>
bool ReadInteger(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is a fine 3; 3.5 is not an int and keeps the default.
        double v = j.get<double>();
        auto whole = static_cast<std::int64_t>(v);
        if (v < -9.2e18 || v > 9.2e18 || static_cast<double>(whole) != v || !std::in_range<T>(whole))
            return false;
        out = static_cast<T>(whole);
        return true;
    }
    return false;
}

// Reads one value into `out`; false (and `out` untouched) when the JSON value
// is null or of another type.
template <class T>
bool ReadValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T list;
        list.reserve(j.size());
        for (const Json& element : j) {
            typename T::value_type item{};
            ReadValue(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        from_json(j, out);
        return true;
    } else {
        // Anything else nlohmann can read (maps, ...); its type errors stay here.
        try {
            T value = j.get<T>();
            out = std::move(value);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

template <class T>
void WriteKey(Json& j, const char* key, const T& value) {
    j[key] = ToValue(value);
}

template <class T>
void ReadKey(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end()) ReadValue(*it, out);
}

}  // namespace engine::json_record

#define SUDOKU_JSON_RECORD_WRITE_FIELD(field) \
    ::engine::json_record::WriteKey(sudoku_json_j, #field, sudoku_json_t.field);
#define SUDOKU_JSON_RECORD_READ_FIELD(field) \
    ::engine::json_record::ReadKey(sudoku_json_j, #field, sudoku_json_t.field);

#define SUDOKU_JSON_RECORD_FUNCTIONS(prefix, Type, ...)                                         \
    prefix void to_json(::nlohmann::ordered_json& sudoku_json_j, const Type& sudoku_json_t) {   \
        sudoku_json_j = ::nlohmann::ordered_json::object();                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SUDOKU_JSON_RECORD_WRITE_FIELD, __VA_ARGS__))  \
    }                                                                                           \
    prefix void from_json(const ::nlohmann::ordered_json& sudoku_json_j, Type& sudoku_json_t) { \
        if (!sudoku_json_j.is_object()) return;                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SUDOKU_JSON_RECORD_READ_FIELD, __VA_ARGS__))   \
    }

// At namespace scope, in the namespace of Type.
#define SUDOKU_JSON_RECORD(Type, ...) SUDOKU_JSON_RECORD_FUNCTIONS([[maybe_unused]] inline, Type, __VA_ARGS__)
// Inside the body of Type (hidden friends: found by ADL from any namespace).
#define SUDOKU_JSON_RECORD_FRIEND(Type, ...) SUDOKU_JSON_RECORD_FUNCTIONS(friend, Type, __VA_ARGS__)

namespace engine {

// The JSON text of a record (or of a list of records). Compact, keys in
// declaration order. Never throws: text that is not valid UTF-8 is replaced.
template <class T>
std::string ToJsonText(const T& value) {
    try {
        nlohmann::ordered_json j = json_record::ToValue(value);
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& error) {
        Logger::Error("JSON record: could not write the record (", error.what(), ")");
        return "{}";
    }
}

// Fills `out` from `text`. On malformed text, or text of another shape than
// the record (an array for a record, ...), logs one line naming `what` (the
// key or file it came from, when the caller gives it) and returns false with
// `out` unchanged.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string_view what = {}) {
    const std::string_view source = what.empty() ? std::string_view("text") : what;
    try {
        auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
        if (!json_record::ReadValue(j, out)) {
            Logger::Warning("JSON record: ", source, " has the wrong shape (", j.type_name(),
                            "); the record keeps its values");
            return false;
        }
        return true;
    } catch (const nlohmann::json::parse_error& error) {
        if (text.empty()) {
            Logger::Warning("JSON record: ", source, " is empty; the record keeps its values");
        } else {
            Logger::Warning("JSON record: ", source, " is malformed (", error.what(),
                            "); the record keeps its values");
        }
        return false;
    } catch (const std::exception& error) {
        Logger::Error("JSON record: could not read ", source, " (", error.what(),
                      "); the record keeps its values");
        return false;
    }
}

}  // namespace engine
