/*
 * Changes the shape of the node tree and turns placements into sizes, rectangles and transforms. A
 * link of the tree is stored twice, as an owning pointer in the parent and a raw pointer back, and
 * Adopt and Detach change both sides together. Size and LocalToWorld climb through the parents, no
 * further than a canvas root. Clone builds the whole copy, loads it, then hangs it in the tree and
 * wakes it.
 */
#include "engine/scene/Node.h"

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

#include <algorithm>

namespace zembrolt {

std::string Node::Path() const
{
    return _parent && !_parent->_name.empty() ? _parent->Path() + "/" + _name : _name;
}

bool Node::IsActiveInHierarchy() const
{
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_isActive)
            return false;
    }
    return true;
}

void Node::Destroy()
{
    Scene::ScheduleDestruction(*this);
}

Node& Node::AddChild(std::string name)
{
    return Adopt(std::make_unique<Node>(std::move(name)));
}

void Node::SetParent(Node& parent)
{
    if (&parent == _parent)
        return;
    // Starts at the new parent itself, so a node cannot become its own parent either. In a loop,
    // the walks up to the top would never end.
    for (const Node* above = &parent; above; above = above->_parent) {
        if (above == this)
            throw std::logic_error(fmt::format("{} cannot be moved below itself", Path()));
    }
    parent.Adopt(Detach());
}

int Node::SiblingIndex() const
{
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The node lands on the clamped index and the others keep their order. Of A B C D, A sent to 2
    // gives B C A D, and D sent to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Node* Node::Find(std::string_view name) const
{
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        // Commits to the nearest match of the first step: if that one lacks the rest, the result
        // is null even when a namesake has it.
        const Node* const first = Find(name.substr(0, slash));
        return first ? first->Find(name.substr(slash + 1)) : nullptr;
    }
    // Breadth first, so a shallower match wins. Indexed, since push_back may move the queue's
    // storage.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_name == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::Clone(Node& parent) const
{
    std::unique_ptr<Node> tree = CopyTree();
    tree->LoadCopy(*this);
    Node& copy = parent.Adopt(std::move(tree));
    Scene::Wake(copy);
    return copy;
}

void Node::Stretch()
{
    _placement.AnchorMin = Vec2(0);
    _placement.AnchorMax = Vec2(1);
    _placement.AnchoredPosition = Vec2(0);
    _placement.SizeDelta = Vec2(0);
}

Vec2 Node::Size() const
{
    if (_isCanvasRoot)
        return Screen::CanvasSize();
    if (!_parent || _placement.AnchorMin == _placement.AnchorMax)
        return _placement.SizeDelta;
    return _placement.SizeIn(_parent->Size());
}

void Node::SetSize(Vec2 size)
{
    // Solves SizeIn for SizeDelta: in a parent 200 wide with anchors 0 and 1, a width of 150
    // stores -50.
    _placement.SizeDelta = size - (_parent ? _parent->Size() * (AnchorMax() - AnchorMin()) : Vec2(0));
}

Rect Node::WorldRect() const
{
    return BoundsOf(LocalRect(), LocalToWorld());
}

Vec2 Node::LocalPosition() const
{
    return _placement.PositionIn(_parent ? _parent->LocalRect() : Rect());
}

void Node::SetLocalPosition(Vec2 position)
{
    // With the offset cleared, LocalPosition gives the anchors' own place. If that is -50 and the
    // target -40, the offset becomes 10.
    _placement.AnchoredPosition = Vec2(0);
    _placement.AnchoredPosition = position - LocalPosition();
}

Vec2 Node::WorldPosition() const
{
    return LocalToWorld().Origin;
}

void Node::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(position) : position);
}

Affine Node::LocalToWorld() const
{
    // Parent, position, scale and rotation are passed over. With a pivot of 0.5 on a canvas 800
    // wide the origin is 400, which puts LocalRect's left edge, -400, at 0.
    if (_isCanvasRoot)
        return {.Origin = Screen::CanvasSize() * _placement.Pivot};
    const Affine local = Affine::From(LocalPosition(), _placement.Rotation, _placement.Scale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach()
{
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

Component& Node::Attach(const ComponentType& type)
{
    Component& component = *_components.emplace_back(type.Make());
    component._node = this;
    component._type = &type;
    return component;
}

Component& Node::AttachAndWake(const ComponentType& type)
{
    Component& component = Attach(type);
    Scene::Wake(component);
    return component;
}

std::unique_ptr<Node> Node::CopyTree() const
{
    auto copy = std::make_unique<Node>(_name);
    for (const auto& component : _components)
        copy->Attach(*component->_type)._properties = component->_properties;
    for (const auto& child : _children)
        copy->Adopt(child->CopyTree());
    return copy;
}

void Node::LoadCopy(const Node& original)
{
    // Pairs by index, which relies on CopyTree keeping the order. Children go first, so a
    // component loads after those below it.
    for (std::size_t i = 0; i < original._children.size(); ++i)
        _children[i]->LoadCopy(*original._children[i]);
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        Component& component = *_components[i];
        if (component._properties)
            component.Load(*component._properties);
        component._isEnabled = original._components[i]->_isEnabled;
        // Comes after Load, so that loading cannot overwrite the state taken from the original.
        component.CopyStateFrom(*original._components[i]);
    }
    _placement = original._placement;
    _isActive = original._isActive;
}

void Node::FailMissingNode(std::string_view name) const
{
    throw ContentError(fmt::format("expected a node \"{}\" below \"{}\"", name, Path()));
}

void Node::FailMissingComponent(std::type_index type) const
{
    throw ContentError(fmt::format("expected a {} on \"{}\"", boost::core::demangle(type.name()), Path()));
}

} // namespace zembrolt
