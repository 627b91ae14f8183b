#pragma once

// Commands that wait for somebody else to act. Unless it says otherwise, a skip is only recorded.

#include "core/commands/Command.h"
#include "core/observables/UpdatingValue.h"

namespace zembrolt {

class Button;

/// Holds a command back until it has been both started and allowed to go, and completes with it.
class ManualStarterCommand : public Command {
public:
    explicit ManualStarterCommand(CommandPtr command) : _command(std::move(command)) {}

    void StartWrappedCommand();

protected:
    void Started() override;

private:
    CommandPtr _command;
    bool _canStartWrappedCommand = false;
};

/// Completes with a command that somebody else starts.
class AutoStartCommandCompleteAwaiter : public Command {
public:
    explicit AutoStartCommandCompleteAwaiter(CommandFactory commandGetter) : _commandGetter(std::move(commandGetter)) {}

protected:
    void Started() override;

private:
    CommandFactory _commandGetter;
};

/// Completes at the button's next click, or when it is skipped.
class ButtonTapAwaiterCommand : public Command {
public:
    explicit ButtonTapAwaiterCommand(Button& targetButton);

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    void Started() override;
    void OnAbandoned() override { _click.Reset(); }

private:
    void Finish();

    Handle<Button> _targetButton;
    Tie _click;
};

/// Completes when the value equals the one given, which may be at once. The value must exist at the start.
template <class T>
class UpdatingValueChangeAwaiterCommand : public Command {
public:
    UpdatingValueChangeAwaiterCommand(IUpdatingValue<T>& updatingValue, T completionValue)
        : _updatingValue(updatingValue), _completionValue(std::move(completionValue))
    {
    }

protected:
    void Started() override
    {
        _subscription = _updatingValue.Subscribe([this] { Check(); });
        Check();
    }

    void OnAbandoned() override { _subscription.Reset(); }

private:
    void Check()
    {
        if (_updatingValue.Value() != _completionValue)
            return;
        _subscription.Reset();
        Complete();
    }

    IUpdatingValue<T>& _updatingValue;
    T _completionValue;
    Tie _subscription;
};

} // namespace zembrolt
