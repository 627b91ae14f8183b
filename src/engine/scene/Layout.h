#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

/// A template of nodes, stored as assets/layouts/<path>.json and instanced any number of times. A node is an object:
///
///     "name"       what components bind it by; for the top node, the file's name unless given
///     "anchor"     center (the default), top, bottom, left, right, top-left, top-right, bottom-left, bottom-right,
///                  stretch, top-stretch, middle-stretch, bottom-stretch, left-stretch, center-stretch,
///                  right-stretch, or [minX, minY, maxX, maxY]
///     "position", "size", "pivot", "scale", "rotation"
///                  as in Placement; the pivot is the middle whatever the anchor, and on a stretched axis the size
///                  is added to the parent's
///     "margins"    [left, top, right, bottom] from the anchors, in place of position and size; implies stretch
///     "active"     false to start hidden
///     "children"   nodes, back to front
///     "use"        the path of a layout to start from; the other keys are merged into its top node, where null
///                  takes a key away, and children are added after its own
///     "with"       {"name": {...}} is merged in the same way into the nodes of those names in the used layout
///
/// A key that begins with a capital is a component, and its value holds the properties that Component::Load reads.
class Layout {
public:
    /// No layout.
    Layout() = default;

    static bool Exists(std::string_view path);
    /// Cached until UnloadUnused.
    static Layout Load(std::string_view path);
    static Layout FromText(std::string_view text, std::string_view name);
    /// Forgets the layouts that nobody holds.
    static void UnloadUnused();

    explicit operator bool() const { return _data != nullptr; }

    /// Makes the nodes as the last child of `parent`, loads their components and wakes them.
    Node& Instantiate(Node& parent) const;
    /// The same, giving a component of the top node.
    template <class T>
    T& Instantiate(Node& parent) const
    {
        return *Instantiate(parent).Require<T>();
    }

    /// Makes and loads the nodes outside the scene without waking them, which is how a layout is checked.
    std::unique_ptr<Node> Build() const;

private:
    struct Data;
    struct Cache;

    Layout(const JsonValue& authored, std::string_view path);

    static std::unique_ptr<Node> BuildNode(const JsonValue& json);
    static void LoadComponents(const Node& node);

    std::shared_ptr<const Data> _data;
};

/// A layout's path, so that a component's properties or a table can name a template.
void ReadJson(const JsonValue& json, Layout& layout);

} // namespace zembrolt
