#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace zembrolt {

/// Where a node stands in its parent. The anchors are two points of the parent's rectangle, from (0, 0) at its
/// bottom left to (1, 1); the node's size is the distance between them plus SizeDelta. AnchoredPosition leads from
/// the anchors to the pivot, the point of the node's own rectangle about which it turns and scales. Things in the
/// world have no size, so there AnchoredPosition is simply the local position.
struct Placement {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 AnchoredPosition{0};
    Vec2 SizeDelta{0};
    Vec2 Scale{1};
    /// Degrees, counter-clockwise.
    float Rotation = 0;

    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (AnchorMax - AnchorMin) + SizeDelta; }
    Vec2 PositionIn(const Rect& parent) const
    {
        return parent.Min + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + AnchoredPosition;
    }
    Rect RectOf(Vec2 size) const { return {-Pivot * size, (1.0f - Pivot) * size}; }
};

/// A named place in the scene tree. It owns its children and its components; later children draw over earlier ones.
///
/// "World" positions are world units, except at and below a canvas root, where they are canvas units from the bottom
/// left of the screen. Nothing is cached, so every figure is true as soon as its inputs are set.
class Node final : public Lifetime {
public:
    explicit Node(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the tree, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return _isActive; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool isActive) { _isActive = isActive; }

    /// Removes it, with everything below it, at the end of the frame.
    void Destroy();
    /// Keeps a node at the top of the scene when another scene is loaded.
    void KeepAcrossLoads() { _isKeptAcrossLoads = true; }

    // The tree

    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& AddChild(std::string name);
    /// Keeps the placement as it is, and becomes the last child unless the parent is the same.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The nearest node of that name at any depth below. A name with slashes is looked up step by step.
    Node* Find(std::string_view name) const;
    /// As Find, giving the node or its component T, but never null: what is missing is a ContentError.
    template <class T = Node>
    T* Require(std::string_view name) const;

    /// A live copy under `parent`: the same look and state, and none of the listeners.
    Node& Clone(Node& parent) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// For components made by code: Load is not called, Awake is.
    template <class T>
    T& Add();
    template <class T>
    T* Get() const;
    /// As Get, but null if that component is disabled.
    template <class T>
    T* GetEnabled() const;
    template <class T>
    T* Require() const;
    /// On this node or the nearest one above.
    template <class T>
    T* GetInParents() const;
    /// On this node and all below it, active or not, in drawing order.
    template <class T>
    std::vector<T*> GetAll() const;

    // Placement

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement) { _placement = placement; }
    Vec2 AnchorMin() const { return _placement.AnchorMin; }
    void SetAnchorMin(Vec2 anchor) { _placement.AnchorMin = anchor; }
    Vec2 AnchorMax() const { return _placement.AnchorMax; }
    void SetAnchorMax(Vec2 anchor) { _placement.AnchorMax = anchor; }
    Vec2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vec2 pivot) { _placement.Pivot = pivot; }
    Vec2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _placement.AnchoredPosition = position; }
    Vec2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vec2 size) { _placement.SizeDelta = size; }
    Vec2 Scale() const { return _placement.Scale; }
    void SetScale(Vec2 scale) { _placement.Scale = scale; }
    void SetScale(float scale) { _placement.Scale = Vec2(scale); }
    float Rotation() const { return _placement.Rotation; }
    void SetRotation(float degrees) { _placement.Rotation = degrees; }
    /// Covers the parent exactly.
    void Stretch();

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Its rectangle about its own pivot.
    Rect LocalRect() const { return _placement.RectOf(Size()); }
    /// The upright box around its rectangle.
    Rect WorldRect() const;
    /// From the parent's pivot to its own.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Affine LocalToWorld() const;

    /// A canvas root covers the screen, wherever it hangs in the tree.
    bool IsCanvasRoot() const { return _isCanvasRoot; }
    void MakeCanvasRoot() { _isCanvasRoot = true; }

private:
    friend class Layout;
    friend class Scene;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(const ComponentType& type);
    Component& AttachAndWake(const ComponentType& type);
    std::unique_ptr<Node> CopyTree() const;
    void LoadCopy(const Node& original);
    template <class T>
    void Collect(std::vector<T*>& found) const;
    [[noreturn]] void FailMissingNode(std::string_view name) const;
    [[noreturn]] void FailMissingComponent(std::type_index type) const;

    std::string _name;
    Node* _parent = nullptr;
    Placement _placement;
    bool _isActive = true;
    bool _isCanvasRoot = false;
    bool _isKeptAcrossLoads = false;
    bool _isDestroyed = false;
    // In this order, so that a component is destroyed while the nodes below it still exist.
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Node::Require(std::string_view name) const
{
    Node* const node = Find(name);
    if (!node)
        FailMissingNode(name);
    if constexpr (std::is_same_v<T, Node>)
        return node;
    else
        return node->Require<T>();
}

template <class T>
T& Node::Add()
{
    return static_cast<T&>(AttachAndWake(ComponentType::Of<T>()));
}

template <class T>
T* Node::Get() const
{
    for (const auto& component : _components) {
        if (auto* const match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetEnabled() const
{
    T* const component = Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

template <class T>
T* Node::Require() const
{
    T* const component = Get<T>();
    if (!component)
        FailMissingComponent(typeid(T));
    return component;
}

template <class T>
T* Node::GetInParents() const
{
    for (const Node* node = this; node; node = node->_parent) {
        if (T* const component = node->Get<T>())
            return component;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const
{
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
void Node::Collect(std::vector<T*>& found) const
{
    for (const auto& component : _components) {
        if (auto* const match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
    for (const auto& child : _children)
        child->Collect(found);
}

template <class T>
T* Component::Require(std::string_view name) const
{
    return _node->Require<T>(name);
}

template <class T>
T* Component::Require() const
{
    return _node->Require<T>();
}

} // namespace zembrolt
