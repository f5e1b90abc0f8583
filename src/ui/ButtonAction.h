#pragma once
// A button of a popup that the opener configures: its label (a word-table
// key) and what it does.
#include <functional>
#include <string>

struct ButtonAction {
    std::string buttonName;
    std::function<void()> action;
};
