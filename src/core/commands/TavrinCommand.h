#pragma once

#include "core/commands/ComponentCommand.h"

namespace zembrolt {

/// A component that does one piece of work as a command and then removes itself. A cancel and a skip are only
/// recorded, and its callbacks run even after a cancel.
class TavrinCommand : public ComponentCommand {
public:
    explicit TavrinCommand(int skipLevel = 0) { InitCommand(skipLevel); }

    /// Makes it new: not started, and without callbacks.
    void InitCommand(int skipLevel = 0);
    void StartCommand() override;
    /// Completes and destroys the component.
    void Complete();
    /// Completes and stays.
    void CompleteStep();

protected:
    virtual void Started() = 0;
};

} // namespace zembrolt
