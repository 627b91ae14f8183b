#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace zembrolt {

/// Base of the record that tells a popup what to show. It has no members, so a record can be a plain aggregate:
///
///     struct LampPopupData : BasePopupData {
///         ISoundManager& SoundManager;
///         int Shade = 0;
///     };
///     popups.ShowPopup<LampPopup>(LampPopupData{.SoundManager = sounds, .Shade = 2});
struct BasePopupData {};

/// Any popup's record, or none. A record converts to it by itself, and must not be a final class.
class AnyPopupData {
public:
    AnyPopupData() = default;
    template <std::derived_from<BasePopupData> Record>
    AnyPopupData(Record record) : _box(std::make_shared<const BoxOf<Record>>(std::move(record)))
    {
    }

    /// Null when there is no record. Throws std::bad_cast unless it is a Record or derives from one.
    template <class Record>
    std::shared_ptr<const Record> As() const
    {
        if (!_box)
            return nullptr;
        return {_box, &dynamic_cast<const Record&>(*_box)};
    }

private:
    struct Box {
        virtual ~Box() = default;
    };

    template <class Record>
    struct BoxOf final : Box, Record {
        explicit BoxOf(Record record) : Record(std::move(record)) {}
    };

    std::shared_ptr<const Box> _box;
};

} // namespace zembrolt
