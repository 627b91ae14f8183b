#pragma once

// The components through which commands reach the engine. Each lives on a hidden node of its own name, which is kept
// across scene loads and made when it is first needed.

#include "engine/base/Process.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Routine.h"

namespace zembrolt {

using RoutineFactory = std::function<Routine()>;

/// The host that one class uses, made anew if it is missing or has been destroyed.
template <class User, class Host>
Host& HostOf()
{
    struct Slot {
        Handle<Host> Value;
    };
    Handle<Host>& host = Process::Local<Slot>().Value;
    if (!host)
        host = Host::Create();
    return *host;
}

/// Runs routines with a callback at their end.
class StrandHandler : public Component {
public:
    static StrandHandler& Create();

    /// The callback does not run if the routine fails or is stopped, or if the host has gone.
    Tie CallAction(RoutineFactory action, Action callback);
    void StopAction(Tie& handle) { handle.Reset(); }
    static Routine RunWithCallback(RoutineFactory action, Action callback);
};

/// Marks nodes as kept across scene loads.
class CustomKeepsake : public Component {
public:
    static CustomKeepsake& Create();

    void CallAction(Node& targetObject, const Action& callback);
};

/// Destroys nodes and components, at the end of the frame.
class CommonDestroyerTool : public Component {
public:
    static CommonDestroyerTool& Create();

    template <class T>
    void CallAction(T& target, const Action& callback)
    {
        target.Destroy();
        if (callback)
            callback();
    }
};

/// Makes copies of templates. T is Node, or the class of a component on the template's top node.
class CommonInstantiateTool : public Component {
public:
    static CommonInstantiateTool& Create();

    template <class T>
    T& InstantiateObject(const Layout& targetObject, Node& parent)
    {
        return PartOf<T>(targetObject.Instantiate(parent));
    }

    template <class T>
    T& InstantiateObject(T& targetObject, Node& parent)
    {
        return PartOf<T>(NodeOf(targetObject).Clone(parent));
    }

    /// Also moves the copy to where the template stands in the world.
    template <class T>
    void CallAction(T& targetObject, Node& parent,
                    const std::type_identity_t<std::function<void(T&)>>& instantiateCallback, const Action& callback)
    {
        T& copy = InstantiateObject(targetObject, parent);
        NodeOf(copy).SetWorldPosition(NodeOf(targetObject).WorldPosition());
        if (instantiateCallback)
            instantiateCallback(copy);
        if (callback)
            callback();
    }

private:
    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }

    template <class T>
    static T& PartOf(Node& node)
    {
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return *node.Require<T>();
    }
};

/// The way to the one CommonDestroyerTool.
class CommonDestroyerToolHandler {
public:
    static CommonDestroyerTool& CheckInit() { return HostOf<CommonDestroyerToolHandler, CommonDestroyerTool>(); }

    template <class T>
    static void CallAction(T& target, const Action& callback = {})
    {
        CheckInit().CallAction(target, callback);
    }
};

/// The way to the one CommonInstantiateTool.
class CommonInstantiateToolHandler {
public:
    static CommonInstantiateTool& CheckInit() { return HostOf<CommonInstantiateToolHandler, CommonInstantiateTool>(); }

    template <class T>
    static T& InstantiateObject(const Layout& targetObject, Node& parent)
    {
        return CheckInit().InstantiateObject<T>(targetObject, parent);
    }

    template <class T>
    static T& InstantiateObject(T& targetObject, Node& parent)
    {
        return CheckInit().InstantiateObject(targetObject, parent);
    }

    template <class T>
    static void CallAction(T& targetObject, Node& parent,
                           const std::type_identity_t<std::function<void(T&)>>& instantiateCallback,
                           const Action& callback = {})
    {
        CheckInit().CallAction(targetObject, parent, instantiateCallback, callback);
    }
};

} // namespace zembrolt
