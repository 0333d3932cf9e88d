/*
 * A growable array whose backing vector is always as long as the capacity, while a separate count
 * marks how many leading slots are live. Adding and inserting fill slots and grow the array when
 * it is full; removal only shifts elements and lowers the count. Slots past the count may
 * therefore hold old values, and code that works on the raw array must respect the count. Growth
 * replaces the array, so references to elements do not survive it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// Slots that hold a reference (pointers, handles) are reset when vacated, so a container never keeps a dead
// object reachable; plain values are left as they are, since resetting them buys nothing.
template <class T>
inline constexpr bool kFastNullable = std::is_pointer_v<T> || requires(const T& t) {
    t == nullptr;
};

// An array list that hands out its backing array and never allocates on removal. Walk it by Count() and index.
template <class T>
class FastList {
public:
    static constexpr int InitCapacity = 8;
    using Comparer = std::function<bool(const T&, const T&)>;

    FastList() : FastList(InitCapacity, {}) {}
    explicit FastList(Comparer comparer) : FastList(InitCapacity, std::move(comparer)) {}
    // A smaller request is raised to 8. The slots are created at once, so T needs a default
    // constructor.
    FastList(int capacity, Comparer comparer)
        : _capacity(std::max(capacity, InitCapacity)), _comparer(std::move(comparer)) {
        _items.resize(static_cast<std::size_t>(_capacity));
    }

    int Count() const { return _count; }
    int Capacity() const { return _capacity; }
    bool IsReadOnly() const { return false; }

    T& operator[](int index) {
        Check(index);
        return _items[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        Check(index);
        return _items[static_cast<std::size_t>(index)];
    }

    void Add(const T& item) {
        if (_count == _capacity) Grow();
        _items[static_cast<std::size_t>(_count++)] = item;
    }

    template <class Range>
    void AddRange(const Range& data) {
        int n = static_cast<int>(std::size(data));
        if (n <= 0) return;
        // Must come before the copy: it may replace the array, and the destination iterator has to
        // point into the new one.
        Reserve(n, false, false);
        std::copy(std::begin(data), std::end(data), _items.begin() + _count);
        _count += n;
    }

    // Adopts `data` as the backing array; the count is clamped to the array, so no read passes its end.
    void AssignData(std::vector<T> data, int count) {
        _items = std::move(data);
        // The adopted array may be shorter than InitCapacity or even empty, which is why Grow and
        // Reserve handle a capacity of zero.
        _capacity = static_cast<int>(_items.size());
        _count = std::clamp(count, 0, _capacity);
    }

    void Clear() { Clear(false); }
    void Clear(bool forceSetDefaultValues) {
        if (kFastNullable<T> || forceSetDefaultValues)
            for (int i = _count - 1; i >= 0; --i) _items[static_cast<std::size_t>(i)] = T{};
        _count = 0;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Pointer identity is tried first if enabled, then the comparer, then ==. The first two search
    // from the end and == from the start: in {a, b, a} looking for a gives 2 with a comparer and 0
    // without. Remove drops the element found here, so the choice also decides which duplicate
    // goes.
    int IndexOf(const T& item) const {
        if constexpr (std::is_pointer_v<T>) {
            if (_useObjectCastComparer) {
                for (int i = _count - 1; i >= 0; --i)
                    if (_items[static_cast<std::size_t>(i)] == item) return i;
                return -1;
            }
        }
        if (_comparer) {
            for (int i = _count - 1; i >= 0; --i)
                if (_comparer(_items[static_cast<std::size_t>(i)], item)) return i;
            return -1;
        }
        for (int i = 0; i < _count; ++i)
            if (_items[static_cast<std::size_t>(i)] == item) return i;
        return -1;
    }

    void CopyTo(T* array, int arrayIndex) const {
        std::copy(_items.begin(), _items.begin() + _count, array + arrayIndex);
    }

    void FillWithEmpty(int amount, bool clearCollection, bool forceSetDefaultValues) {
        if (amount < 1) return;
        // The count is reset before Reserve, so that the space and any forced defaults start at
        // slot 0.
        if (clearCollection) _count = 0;
        Reserve(amount, false, forceSetDefaultValues);
        // Without forced defaults the newly counted slots show whatever they held before. With a
        // count of 5 and an amount of 3, slots 5 to 7 become live.
        _count += amount;
    }

    // The vector's size is the capacity, not the count; loop with Count() or use the overload that
    // reports it.
    std::vector<T>& GetData() { return _items; }
    std::vector<T>& GetData(int& count) {
        count = _count;
        return _items;
    }

    void Insert(int index, const T& item) {
        // An index equal to the count is allowed and appends.
        if (index < 0 || index > _count) throw std::out_of_range("FastList.Insert: index");
        if (_count == _capacity) Grow();
        // The ranges overlap and shift upwards, so the move runs from the back; going forwards
        // would overwrite elements not yet moved.
        std::move_backward(_items.begin() + index, _items.begin() + _count, _items.begin() + _count + 1);
        _items[static_cast<std::size_t>(index)] = item;
        ++_count;
    }

    bool Remove(const T& item) {
        int i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    // The vacated last slot keeps its old value.
    void RemoveAt(int index) {
        // A bad index is ignored here, whereas Insert and operator[] throw.
        if (index < 0 || index >= _count) return;
        std::move(_items.begin() + index + 1, _items.begin() + _count, _items.begin() + index);
        --_count;
    }

    bool RemoveLast(bool forceSetDefaultValues) {
        if (_count == 0) return false;
        --_count;
        if (forceSetDefaultValues) _items[static_cast<std::size_t>(_count)] = T{};
        return true;
    }

    void Reserve(int amount, bool totalAmount, bool forceSetDefaultValues) {
        if (amount < 1) return;
        int need = totalAmount ? amount : amount + _count;
        if (_capacity < need) {
            // Doubling needs a start above zero or the loop would never end. With capacity 8,
            // count 5 and amount 20 the need is 25, so it goes 8, 16, 32.
            int capacity = _capacity < 1 ? InitCapacity : _capacity;
            while (capacity < need) capacity *= 2;
            Resize(capacity);
        }
        if (forceSetDefaultValues) std::fill(_items.begin() + _count, _items.begin() + need, T{});
    }

    void Reverse() { std::reverse(_items.begin(), _items.begin() + _count); }
    std::vector<T> ToArray() const { return std::vector<T>(_items.begin(), _items.begin() + _count); }
    // Identity search for pointer element types.
    void UseCastToObjectComparer(bool state) { _useObjectCastComparer = state; }

private:
    void Check(int index) const {
        // Tested against the count, so spare slots cannot be reached by index.
        if (index < 0 || index >= _count) throw std::out_of_range("FastList: index");
    }
    // Called only when the array is full, so a count of zero means a capacity of zero.
    void Grow() { Resize(_count == 0 ? InitCapacity : _count * 2); }
    // `capacity` must be at least the count. Only live elements are carried over; the remaining
    // slots start as defaults.
    void Resize(int capacity) {
        std::vector<T> next(static_cast<std::size_t>(capacity));
        std::move(_items.begin(), _items.begin() + _count, next.begin());
        _items = std::move(next);
        _capacity = capacity;
    }

    std::vector<T> _items;
    int _count = 0;
    int _capacity = 0;
    Comparer _comparer;
    bool _useObjectCastComparer = false;
};

}  // namespace game
