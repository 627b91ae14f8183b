#pragma once

#include "core/commands/CommandBase.h"
#include "engine/scene/Component.h"

namespace zembrolt {

/// Base of a command that is a scene component, such as a popup. The scene owns it, so groups and Run take
/// AsCommand() in its place. A subclass implements StartCommand, keeps its flags with the protected setters, and
/// reports each completion with RunCompleteCallbacks.
class ComponentCommand : public Component, public CommandBase {
public:
    /// Always the same stand-in, which passes everything on. Once the component is gone it acts as a command that
    /// does nothing, so a group goes past it; a group that was already waiting for it waits on.
    CommandPtr AsCommand();

    /// The component behind a stand-in. Null for any other command, and once the component is gone.
    template <class T = ComponentCommand>
    static T* From(const CommandPtr& command)
    {
        return dynamic_cast<T*>(Behind(command));
    }

    /// The component outlives a flow that waited for it, and goes on as it was.
    void Abandon() override {}

private:
    static ComponentCommand* Behind(const CommandPtr& command);

    CommandPtr _proxy;
};

} // namespace zembrolt
