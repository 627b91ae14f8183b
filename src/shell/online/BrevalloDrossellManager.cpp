/*
 * Starts the publisher's SDK, remembers when it reports ready, and passes level events on to the
 * call that fits their state.
 */
#include "shell/online/BrevalloDrossellManager.h"

#include "engine/base/Errors.h"

namespace zembrolt {

// The listener comes first, since the SDK may report ready from inside Initialize.
BrevalloDrossellManager::BrevalloDrossellManager()
    : _readyListener(PublisherSdk::ListenForReady([this] { OnBrevalloDrossellReady(); }))
{
    // Members are set up in the order they are declared, so _isReady is already false before the
    // listener exists, and a report from inside this call is kept.
    PublisherSdk::Initialize();
}

void BrevalloDrossellManager::OnLevelStateChanged(BDLevelStateType state, EBdLevelType levelType,
                                                  int currentLevel) const
{
    switch (state) {
    case BDLevelStateType::Start:
        return PublisherSdk::NotifyLevelStarted(levelType, currentLevel);
    case BDLevelStateType::Complete:
        return PublisherSdk::NotifyLevelCompleted(levelType, currentLevel);
    case BDLevelStateType::Failed:
        return PublisherSdk::NotifyLevelFailed(levelType, currentLevel);
    }
    // Reached only by a value outside the enum, since each named state returns above.
    throw ArgumentOutOfRange("state", state);
}

} // namespace zembrolt
