#pragma once
// The loops the board code writes over and over. A missing callback (an
// empty std::function or a null function pointer) does nothing.
#include <cstddef>
#include <functional>
#include <type_traits>

class LoopUtility {
public:
    // callback(i, j): i from 0 to cols - 1 outside, j from 0 to rows - 1 inside.
    template <class F>
    static void Grid(int cols, int rows, const F& callback) {
        if (IsMissing(callback)) return;
        for (int i = 0; i < cols; ++i)
            for (int j = 0; j < rows; ++j) callback(i, j);
    }

    // callback(i) for every index from 0 to length - 1.
    template <class F>
    static void Array(int length, const F& callback) {
        if (IsMissing(callback)) return;
        for (int i = 0; i < length; ++i) callback(i);
    }

    // callback(element) or callback(element, index) for each element of an
    // array (std::array, C array, span).
    template <class Range, class F>
    static void ElementArrayAction(Range&& elements, const F& callback) {
        ForEach(elements, callback);
    }

    // The same over a list (std::vector and friends).
    template <class Range, class F>
    static void ElementListAction(Range&& elements, const F& callback) {
        ForEach(elements, callback);
    }

private:
    template <class F>
    static bool IsMissing(const F& callback) {
        if constexpr (std::is_pointer_v<F>) {
            return callback == nullptr;
        } else if constexpr (requires { callback == nullptr; }) {
            return callback == nullptr;  // std::function
        } else {
            return false;  // a lambda is never missing
        }
    }

    template <class Range, class F>
    static void ForEach(Range& elements, const F& callback) {
        if (IsMissing(callback)) return;
        int index = 0;
        for (auto& element : elements) {
            if constexpr (std::is_invocable_v<const F&, decltype(element), int>) {
                callback(element, index);
            } else {
                callback(element);
            }
            ++index;
        }
    }
};
