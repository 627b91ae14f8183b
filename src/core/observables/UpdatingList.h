#pragma once

#include "core/observables/UpdatingValue.h"
#include "engine/base/Errors.h"

#include <algorithm>
#include <span>

namespace zembrolt {

/// An observable list. Each call that adds or removes notifies the subscribers once, after the change; replacing an
/// item does not. An index outside the list is an ArgumentOutOfRange.
template <class T>
class UpdatingList : public UpdatingValue<std::vector<T>> {
public:
    int Count() const { return static_cast<int>(this->Value().size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    const T& operator[](int index) const { return this->Value()[Checked(index, Count())]; }
    auto begin() const { return this->Value().begin(); }
    auto end() const { return this->Value().end(); }

    /// -1 when it is not there.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void CopyTo(std::span<T> target, int index) const
    {
        std::copy(begin(), end(), target.begin() + Checked(index, std::ssize(target) - Count() + 1));
    }

    void Set(int index, T item) { Items()[Checked(index, Count())] = std::move(item); }
    void Add(T item) { Insert(Count(), std::move(item)); }

    void AddRange(std::vector<T> items)
    {
        std::move(items.begin(), items.end(), std::back_inserter(Items()));
        this->NotifySubscribers();
    }

    void Insert(int index, T item)
    {
        Items().insert(begin() + Checked(index, Count() + 1), std::move(item));
        this->NotifySubscribers();
    }

    void RemoveAt(int index)
    {
        Items().erase(begin() + Checked(index, Count()));
        this->NotifySubscribers();
    }

    /// Removes the first such item. When there is none, nobody is notified.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear()
    {
        Items().clear();
        this->NotifySubscribers();
    }

private:
    std::vector<T>& Items() { return this->MutableValue(); }

    static int Checked(int index, std::ptrdiff_t limit)
    {
        if (index < 0 || index >= limit)
            throw ArgumentOutOfRange("index", index);
        return index;
    }
};

} // namespace zembrolt
