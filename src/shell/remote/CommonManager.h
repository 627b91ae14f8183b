#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Task.h"

namespace zembrolt {

/// Base of the managers whose start takes time. What they have started ends with them.
class CommonManager : public Lifetime {
public:
    virtual ~CommonManager() = default;

    /// Yields false if there was nothing to do.
    virtual TaskOf<bool> Initialize() = 0;
    virtual void Dispose() { _isInitialize = false; }

    bool IsInitialize() const { return _isInitialize; }
    bool IsOnInitializeProcess() const { return _isOnInitializeProcess; }
    /// Runs the action at once if the manager is initialised, and otherwise queues it.
    Tie CallOnInit(Action onInit);

protected:
    /// Runs the routine for as long as the manager lasts, and yields true at its end.
    TaskOf<bool> StartInitialization(Routine routine);
    static TaskOf<bool> NothingToInitialize();
    void RunQueuedActions();

    bool _isInitialize = false;
    bool _isOnInitializeProcess = false;

private:
    Signal<> _onInit;
};

using ICommonManager = CommonManager;

} // namespace zembrolt
