#pragma once

#include "core/commands/CommandBase.h"
#include "engine/base/DateTime.h"

namespace zembrolt {

/// Base of every command that is not a scene component. Make one with std::make_shared. A subclass does its work in
/// Started and calls Complete, then or later. Whatever it keeps, guards or owns as a Lifetime ends when it is
/// abandoned:
///
///     void Started() override { Run(*this, Sequence(_door.Open(), Do(*this, [this] { Complete(); }))); }
///
/// A command that has completed can be started again, even from inside its own callbacks.
///
/// One that is made with a positive skip level joins the skip registry, which holds it weakly, so that a change of
/// location can hurry them all to their ends.
class Command : public CommandBase, public Lifetime, public std::enable_shared_from_this<Command> {
public:
    explicit Command(int skipLevel = 0);

    /// Does nothing while it runs.
    void StartCommand() final;
    /// Ends it and, unless it was canceled, runs its callbacks. Does nothing once it has been abandoned.
    void Complete();
    void Abandon() final;

    DateTime ConstructDateTime() const { return _constructDateTime; }
    DateTime StartDateTime() const { return _startDateTime; }
    virtual std::string ToString() const;

    /// Skips every registered command, closes the registry, and a frame later kills all tweens.
    static CommandPtr TrySkipAllSkipActiveCommands();
    /// Opens the registry again.
    static void TryActivateSkipMode();
    static CommandPtr GetReportTweenCommandState(std::string_view key);
    /// As 09:05:03.042.
    static std::string GetDateTimeText(DateTime dateTime);

protected:
    virtual void Started() = 0;
    /// Lets go of children and of ties held in fields.
    virtual void OnAbandoned() {}

    /// Any call into other code may drop the last pointer to this command. Hold this while going on after one.
    std::shared_ptr<Command> KeepAlive() { return weak_from_this().lock(); }

    /// Starts a child, which the caller holds, and passes on a skip that this command has accepted. Returns true if
    /// the child completed inside the call and this command is to go on; otherwise a later completion calls
    /// `onCompletedLater`. So a run of children that complete at once is a loop and does not deepen the stack.
    bool StartChild(CommandPtr child, Action onCompletedLater);
    /// Takes the child out of its field and abandons it if it is running.
    static void AbandonChild(CommandPtr& child);

private:
    static void SweepSkipRegistry();

    DateTime _constructDateTime;
    DateTime _startDateTime;
    bool _isRegistered = false;
};

} // namespace zembrolt
