#pragma once

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

#include <string_view>
#include <type_traits>
#include <typeindex>

namespace zembrolt {

class Component;
class Node;

/// How to make one class of component, and which of the repeating callbacks it wants.
struct ComponentType {
    std::unique_ptr<Component> (*Make)();
    bool HasStart;
    bool HasFixedUpdate;
    bool HasUpdate;
    bool HasLateUpdate;

    template <class T>
    static const ComponentType& Of();

    /// Lets layouts name the class. Use ZEMBROLT_COMPONENT.
    static bool Register(std::string_view name, std::type_index type, const ComponentType& componentType);
    static const ComponentType* Find(std::string_view name);
    /// The name under which a class is registered, or nothing.
    static std::string_view NameOf(std::type_index type);
};

/// A piece of look or behaviour on a node, which owns it. A component is default-constructible, and its callbacks
/// are public so that the engine can see which of them it overrides. Include Node.h to use Require.
///
/// A plain pointer to a node or component of the same layout is safe, since they go together; anything else in the
/// scene is held by Handle.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *_node; }
    /// Shorthands for the node's own.
    void SetActive(bool isActive);
    bool IsActiveSelf() const;

    /// A disabled component gets no repeating callbacks, draws nothing and takes no taps.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsActiveAndEnabled() const;

    /// Takes it off its node at the end of the frame.
    void Destroy();

    /// Reads the authored values and binds the nodes it needs, and does nothing else: the content check runs it on
    /// every layout. The whole layout exists by now, and the nodes below have been loaded.
    virtual void Load(const JsonValue& /*properties*/) {}
    /// For a copy of a live node, after Load: takes over the look and state of `original`, which has the same class.
    virtual void CopyStateFrom(const Component& /*original*/) {}
    /// Once, when its layout has been instanced, whether or not it is active.
    virtual void Awake() {}
    /// Once, at the beginning of the first frame in which it is active. No repeating callback comes before it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the frame's routines and tweens, for whatever follows something else.
    virtual void LateUpdate() {}
    /// Everything that goes in the same frame still exists. Not called unless Awake was.
    virtual void OnDestroy() {}

protected:
    /// The node of that name below this one, or its component; see Node::Require.
    template <class T = Node>
    T* Require(std::string_view name) const;
    /// Another component of the same node.
    template <class T>
    T* Require() const;

private:
    friend class Layout;
    friend class Node;
    friend class Scene;

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    std::optional<JsonValue> _properties;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isDestroyed = false;
};

template <class T>
const ComponentType& ComponentType::Of()
{
    using Inherited = void (Component::*)();
    static const ComponentType type{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        !std::is_same_v<decltype(&T::Start), Inherited>, !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
        !std::is_same_v<decltype(&T::Update), Inherited>, !std::is_same_v<decltype(&T::LateUpdate), Inherited>};
    return type;
}

} // namespace zembrolt

/// Once in the class's source file, inside the namespace.
#define ZEMBROLT_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool Is##Class##Registered =                                                         \
        ::zembrolt::ComponentType::Register(#Class, typeid(Class), ::zembrolt::ComponentType::Of<Class>())
