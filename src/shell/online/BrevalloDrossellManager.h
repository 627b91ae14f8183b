#pragma once

#include "engine/services/PublisherSdk.h"

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(BDLevelStateType, Start, Complete, Failed)

/// The game's only contact with the publisher's SDK. Making one starts the SDK; the start-up waits until it is
/// ready, and the battlefield reports its levels here.
class BrevalloDrossellManager {
public:
    BrevalloDrossellManager();
    BrevalloDrossellManager(const BrevalloDrossellManager&) = delete;
    BrevalloDrossellManager& operator=(const BrevalloDrossellManager&) = delete;

    bool IsBrevalloDrossellReady() const { return _isReady; }
    void OnLevelStateChanged(BDLevelStateType state, EBdLevelType levelType, int currentLevel) const;

private:
    void OnBrevalloDrossellReady() { _isReady = true; }

    bool _isReady = false;
    Tie _readyListener;
};

} // namespace zembrolt
