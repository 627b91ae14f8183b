#pragma once

#include "engine/base/Lifetime.h"

namespace zembrolt {

/// What may be asked about the popups without knowing any of them.
class IPopupBaseManager {
public:
    virtual ~IPopupBaseManager() = default;

    /// A popup counts from its start to the end of its closing.
    virtual bool IsAnyPopupShown() const = 0;
    /// At once if no popup is shown.
    virtual Tie DoWhenLastPopupCloses(Action action) = 0;
    /// When the last popup of the queue begins to close; at once if the queue is empty.
    virtual Tie DoWhenLastPopupStartClose(Action action) = 0;
};

} // namespace zembrolt
