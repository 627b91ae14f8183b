#pragma once

// Commands that have the engine wait or work for them. A skip is only recorded. Their targets are held by handle, and
// one whose target has gone completes without doing anything.

#include "core/commands/Command.h"
#include "core/commands/SceneHosts.h"

namespace zembrolt {

/// Runs a routine to its end. If the routine fails, the command never completes.
class StrandCommand : public Command {
public:
    explicit StrandCommand(RoutineFactory action);

protected:
    void Started() override;

private:
    RoutineFactory _action;
};

/// Completes at the end of the current frame.
class EndOfFrameCommand : public Command {
public:
    EndOfFrameCommand();

protected:
    void Started() override;
};

/// Runs a command at the end of the current frame, unless the wrapper was canceled meanwhile.
class EndOfFrameWrappedCommand : public Command {
public:
    explicit EndOfFrameWrappedCommand(CommandPtr command) : _command(std::move(command)) {}

protected:
    void Started() override;

private:
    CommandPtr _command;
};

/// Has a node or a component destroyed at the end of the frame, and completes at once.
class DestroyCommand : public Command {
public:
    explicit DestroyCommand(Node& targetObject) : _node(targetObject) {}
    explicit DestroyCommand(Component& targetObject) : _component(targetObject) {}

protected:
    void Started() override;

private:
    Handle<Node> _node;
    Handle<Component> _component;
};

/// Marks a node as kept across scene loads.
class KeepsakeCommand : public Command {
public:
    explicit KeepsakeCommand(Node& targetObject);

protected:
    void Started() override;

private:
    Handle<Node> _targetObject;
};

/// Copies a live node, or the node of a live component, under a parent and to the same place in the world, and hands
/// the copy to a callback.
template <class T>
class InstantiateCommand : public Command {
public:
    InstantiateCommand(T& targetObject, Node& parent, std::function<void(T&)> callback)
        : _targetObject(targetObject), _parent(parent), _callback(std::move(callback))
    {
    }

protected:
    void Started() override
    {
        if (_targetObject && _parent)
            CommonInstantiateToolHandler::CallAction(*_targetObject, *_parent, _callback);
        Complete();
    }

private:
    Handle<T> _targetObject;
    Handle<Node> _parent;
    std::function<void(T&)> _callback;
};

} // namespace zembrolt
