#pragma once
// The array wrapper of the saved records (killer cages, frozen cells, months
// of the calendar, statistics): the text form is an object whose only key,
// "private_ad", holds the array. Elements are strings or records that convert
// to and from nlohmann::ordered_json (the engine's JSON record mechanism).
//
// Elements follow the engine's JSON record rules (engine/storage/JsonRecord.h).
// Reading is outside input: a text that is not such an object gives an empty
// array and one error line; an element of the wrong type becomes a default
// element (with one line), so the indices of the others stay in place. An
// empty text is "nothing stored" and gives an empty array silently.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/storage/JsonRecord.h"

class JsonArray {
public:
    static constexpr const char* KEY = "private_ad";

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& element : array) items.push_back(engine::json_record::ToValue(element));
        nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
        wrapper[KEY] = std::move(items);
        return wrapper.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        std::vector<T> result;
        FromJson(text, result);
        return result;
    }

    // False (and `out` emptied) when the text is not a wrapper object.
    template <class T>
    static bool FromJson(std::string_view text, std::vector<T>& out) {
        out.clear();
        if (text.empty()) return true;
        auto wrapper = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (wrapper.is_discarded() || !wrapper.is_object()) {
            engine::Logger::Error("[JsonArray] Not a JSON object: ", Excerpt(text));
            return false;
        }
        auto found = wrapper.find(KEY);
        if (found == wrapper.end() || !found->is_array()) {
            engine::Logger::Error("[JsonArray] No \"", KEY, "\" array in: ", Excerpt(text));
            return false;
        }
        std::size_t index = 0;
        for (const auto& item : *found) {
            T element{};
            if (!engine::json_record::ReadValue(item, element))
                engine::Logger::Error("[JsonArray] Element ", index, " is a ", item.type_name(),
                                      " of the wrong shape; a default element stands in.");
            out.push_back(std::move(element));
            ++index;
        }
        return true;
    }

private:
    static std::string Excerpt(std::string_view text) {
        constexpr std::size_t MAX = 80;
        return text.size() <= MAX ? std::string(text) : std::string(text.substr(0, MAX)) + "...";
    }
};
