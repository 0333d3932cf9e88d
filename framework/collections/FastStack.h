/*
 * A last-in, first-out stack that leaves storage, growth and searching to a FastList. Push appends
 * and Pop removes at the list's end, so neither shifts other elements. Taking from an empty stack
 * throws instead of returning a default.
 */
#pragma once

#include "framework/collections/FastList.h"

#include <stdexcept>

namespace game {

// An array stack over the same storage rules as FastList; the top is the last element.
template <class T>
class FastStack {
public:
    static constexpr int InitCapacity = 8;
    using Comparer = typename FastList<T>::Comparer;

    FastStack() = default;
    explicit FastStack(Comparer comparer) : _list(std::move(comparer)) {}
    FastStack(int capacity, Comparer comparer) : _list(capacity, std::move(comparer)) {}

    int Count() const { return _list.Count(); }
    void Push(const T& item) { _list.Add(item); }

    T Pop() {
        if (_list.Count() == 0) throw std::out_of_range("FastStack.Pop: empty stack");
        // Copied out first, because the removal below may reset the slot.
        T top = _list[_list.Count() - 1];
        _list.RemoveLast(kFastNullable<T>);
        return top;
    }
    // The reference points into the list's array, so a Push that grows it leaves the reference
    // dangling.
    const T& Peek() const {
        if (_list.Count() == 0) throw std::out_of_range("FastStack.Peek: empty stack");
        return _list[_list.Count() - 1];
    }

    void Clear() { _list.Clear(); }
    bool Contains(const T& item) const { return _list.Contains(item); }
    void CopyTo(T* array, int arrayIndex) const { _list.CopyTo(array, arrayIndex); }
    // Runs from bottom to top, so the next element to pop comes last.
    std::vector<T> ToArray() const { return _list.ToArray(); }
    [[noreturn]] void TrimExcess() { throw std::logic_error("FastStack.TrimExcess is not supported"); }
    void UseCastToObjectComparer(bool state) { _list.UseCastToObjectComparer(state); }

private:
    FastList<T> _list;
};

}  // namespace game
