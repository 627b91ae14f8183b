#pragma once

#include "engine/base/Lifetime.h"

namespace zembrolt {

/// A list of listeners, called in the order in which they came. One that is added during a firing waits for the
/// next; one whose tie is cut falls silent at once. A listener may destroy the signal. An exception ends the firing
/// and reaches whoever fired.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Tie Listen(Listener listener)
    {
        if (!_list)
            _list = std::make_shared<List>();
        if (_list->Firings == 0)
            std::erase_if(_list->Slots, [](const auto& slot) { return slot->IsOver(); });
        return Tie(_list->Slots.emplace_back(std::make_shared<Slot>(std::move(listener))));
    }

    void Fire(Arguments... arguments) const
    {
        const std::shared_ptr<List> list = _list;
        if (!list)
            return;
        const Firing firing(*list);
        for (std::size_t i = 0, count = list->Slots.size(); i < count; ++i) {
            if (const std::shared_ptr<const Listener> listener = list->Slots[i]->Call)
                (*listener)(arguments...);
        }
    }

    void Clear()
    {
        if (const std::shared_ptr<List> list = std::move(_list)) {
            for (const auto& slot : list->Slots)
                slot->Cut();
        }
    }

private:
    struct Slot final : Tied {
        explicit Slot(Listener listener) : Call(std::make_shared<const Listener>(std::move(listener))) {}
        void Cut() override { Call.reset(); }
        bool IsOver() const override { return !Call; }

        std::shared_ptr<const Listener> Call; // Shared, so that a listener can cut itself while it runs.
    };

    struct List {
        std::vector<std::shared_ptr<Slot>> Slots;
        int Firings = 0;
    };

    class Firing {
    public:
        explicit Firing(List& list) : _list(list) { ++_list.Firings; }
        ~Firing() { --_list.Firings; }

    private:
        List& _list;
    };

    std::shared_ptr<List> _list;
};

} // namespace zembrolt
