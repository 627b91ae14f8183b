/*
 * Turns layout files into trees of nodes. Load caches each layout, whose constructor expands every
 * "use" by merging the authored values over a copy of the used layout's tree, so that the stored
 * Root needs no more lookups. Instantiate builds nodes from Root, puts them under the parent and
 * then wakes them. Build makes the whole tree before it runs the Load of any component, since a
 * component may bind other nodes there.
 */
#include "engine/scene/Layout.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/base/Records.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace zembrolt {

struct Layout::Data {
    std::string File;
    /// With every "use" expanded.
    JsonValue Root;
};

struct Layout::Cache {
    std::map<std::string, Layout, std::less<>> Loaded;
    // Paths whose loading has begun but not ended; meeting one again means that a layout uses
    // itself, directly or through others.
    std::set<std::string, std::less<>> Loading;
};

namespace {

using Json = nlohmann::ordered_json;
using FindUsed = std::function<Json(const JsonValue& path)>;

struct AnchorPreset {
    std::string_view Name;
    Vec2 Min;
    Vec2 Max;
};

// Anchors run from (0, 0) at the bottom left of the parent to (1, 1) at its top right. Where Min
// and Max differ, the node stretches along that axis.
constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"top", {0.5, 1}, {0.5, 1}},      {"bottom", {0.5, 0}, {0.5, 0}},
    {"left", {0, 0.5}, {0, 0.5}},       {"right", {1, 0.5}, {1, 0.5}},    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}},  {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},        {"top-stretch", {0, 1}, {1, 1}},  {"middle-stretch", {0, 0.5}, {1, 0.5}},
    {"bottom-stretch", {0, 0}, {1, 0}}, {"left-stretch", {0, 0}, {0, 1}}, {"center-stretch", {0.5, 0}, {0.5, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
};

// "use" and "with" are not among them, because MergeInto deals with both and neither reaches
// BuildNode.
constexpr std::string_view NodeKeys[] = {"name",  "anchor",   "position", "size",   "pivot",
                                         "scale", "rotation", "margins",  "active", "children"};

std::string FileOf(std::string_view path)
{
    return fmt::format("layouts/{}.json", path);
}

// Searches level by level below the node, which is not itself tested, so a near match wins over a
// deeper one. For "a/b" it takes the first "a" and then looks for "b" anywhere below that.
Json* FindNamed(Json& node, std::string_view name)
{
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        Json* const first = FindNamed(node, name.substr(0, slash));
        return first ? FindNamed(*first, name.substr(slash + 1)) : nullptr;
    }
    std::vector<Json*> queue{&node};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children"))
            continue;
        for (Json& child : queue[next]->at("children")) {
            if (const auto found = child.find("name"); found != child.end() && *found == std::string(name))
                return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Json Expand(const JsonValue& authored, const FindUsed& findUsed);

// Lays authored values over a node: null removes a key, children are added to those already there,
// and "with" applies the same rules to named nodes further down.
void MergeInto(Json& node, const JsonValue& authored, const FindUsed& findUsed)
{
    for (const auto& [key, value] : authored.Members()) {
        if (key == "with") {
            for (const auto& [name, patch] : value.Members()) {
                Json* const target = FindNamed(node, name);
                if (!target)
                    patch.Fail("the name of a node in the used layout");
                MergeInto(*target, patch, findUsed);
            }
        } else if (value.IsNull()) {
            node.erase(key);
        } else if (key == "children") {
            // A missing list starts as null, which push_back turns into an array.
            for (const JsonValue& child : value.Items())
                node[key].push_back(Expand(child, findUsed));
        } else if (key != "use") {
            // Objects merge key by key, so an Image patched with only a "color" keeps its
            // "sprite"; arrays and plain values are replaced whole.
            node[key].merge_patch(value.Tree());
        }
    }
}

Json Expand(const JsonValue& authored, const FindUsed& findUsed)
{
    Json node = authored.Has("use") ? findUsed(authored["use"]) : Json::object();
    MergeInto(node, authored, findUsed);
    return node;
}

std::pair<Vec2, Vec2> ReadTwoPairs(const JsonValue& json)
{
    const auto numbers = json.As<std::vector<float>>();
    if (numbers.size() != 4)
        json.Fail("four numbers");
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

std::pair<Vec2, Vec2> ReadAnchors(const JsonValue& json)
{
    if (json.IsArray())
        return ReadTwoPairs(json);
    const auto* const preset = std::ranges::find(AnchorPresets, json.AsString(), &AnchorPreset::Name);
    if (preset == std::end(AnchorPresets))
        json.Fail("an anchor such as top-left or stretch");
    return {preset->Min, preset->Max};
}

Placement ReadPlacement(const JsonValue& json)
{
    Placement placement;
    json.Read("pivot", placement.Pivot);
    if (const auto margins = json.Find("margins")) {
        const auto [leftTop, rightBottom] = ReadTwoPairs(*margins);
        placement.AnchorMin = Vec2(0);
        placement.AnchorMax = Vec2(1);
        // Margins are left, top, right, bottom. With 10, 20, 30, 40 and a pivot of 0.5 the size
        // delta is (-40, -60) and the position (10 - 20, 40 - 30), which is (-10, 10).
        placement.SizeDelta = -(leftTop + rightBottom);
        placement.AnchoredPosition = Vec2(leftTop.x, rightBottom.y) + placement.SizeDelta * placement.Pivot;
    } else {
        json.Read("position", placement.AnchoredPosition);
        json.Read("size", placement.SizeDelta);
    }
    // Read after the margins, so an authored anchor replaces the full stretch they set, while size
    // and position stay as worked out from them.
    if (const auto anchor = json.Find("anchor"))
        std::tie(placement.AnchorMin, placement.AnchorMax) = ReadAnchors(*anchor);
    json.Read("scale", placement.Scale);
    json.Read("rotation", placement.Rotation);
    return placement;
}

} // namespace

Layout::Layout(const JsonValue& authored, std::string_view path)
{
    Json root = Expand(authored, [](const JsonValue& used) { return used.As<Layout>()._data->Root.Tree(); });
    // The name comes from the path and not from the used layout: "ui/shop" gives "shop". Without a
    // slash, npos + 1 is 0 and the whole path is the name.
    if (!authored.Has("name"))
        root["name"] = path.substr(path.rfind('/') + 1);
    _data = std::make_shared<const Data>(Data{FileOf(path), {std::move(root), FileOf(path), JsonOrigin::Content}});
}

bool Layout::Exists(std::string_view path)
{
    return Process::Local<Cache>().Loaded.contains(path) || Assets::Exists(FileOf(path));
}

Layout Layout::Load(std::string_view path)
{
    auto& cache = Process::Local<Cache>();
    if (const auto found = cache.Loaded.find(path); found != cache.Loaded.end())
        return found->second;

    // Layouts used by this one load during the try block and add and remove their own paths, which
    // leaves this iterator valid.
    const auto [loading, isNew] = cache.Loading.emplace(path);
    if (!isNew)
        throw ContentError(fmt::format("{}: the layout uses itself", FileOf(path)));
    try {
        const Layout layout(Assets::ReadJsonFile(FileOf(path)), path);
        cache.Loading.erase(loading);
        return cache.Loaded.emplace(path, layout).first->second;
    } catch (...) {
        // Otherwise a failed load would make the next attempt look like a layout that uses itself.
        cache.Loading.erase(loading);
        throw;
    }
}

Layout Layout::FromText(std::string_view text, std::string_view name)
{
    return {JsonValue::Parse(text, FileOf(name), JsonOrigin::Content), name};
}

void Layout::UnloadUnused()
{
    // A count of 1 means that only the cache holds the layout. Layouts that use it hold a copy of
    // its tree and do not keep it loaded.
    std::erase_if(Process::Local<Cache>().Loaded,
                  [](const auto& entry) { return entry.second._data.use_count() == 1; });
}

Node& Layout::Instantiate(Node& parent) const
{
    // If Build throws, the parent has not been touched yet.
    Node& node = parent.Adopt(Build());
    Scene::Wake(node);
    return node;
}

std::unique_ptr<Node> Layout::Build() const
{
    if (!_data)
        throw std::logic_error("There is no layout to instance");
    try {
        std::unique_ptr<Node> node = BuildNode(_data->Root);
        LoadComponents(*node);
        return node;
    } catch (const ContentError& error) {
        // An error that already begins with this layout's file goes on as it is, so that the file
        // is not named twice.
        if (std::string_view(error.what()).starts_with(_data->File))
            throw;
        throw ContentError(fmt::format("{}: {}", _data->File, error.what()));
    }
}

std::unique_ptr<Node> Layout::BuildNode(const JsonValue& json)
{
    auto node = std::make_unique<Node>("");
    json.Read("name", node->_name);
    json.Read("active", node->_isActive);
    node->_placement = ReadPlacement(json);
    for (const auto& [key, value] : json.Members()) {
        // The properties are only stored here; LoadComponents hands them over once the tree is
        // complete.
        if (const ComponentType* const type = ComponentType::Find(key))
            node->Attach(*type)._properties = value;
        else if (std::ranges::find(NodeKeys, key) == std::end(NodeKeys))
            value.Fail("the name of a component or a node's key");
    }
    if (const auto children = json.Find("children")) {
        for (const JsonValue& child : children->Items())
            node->Adopt(BuildNode(child));
    }
    return node;
}

void Layout::LoadComponents(const Node& node)
{
    // Children come first, because a component's Load may count on the nodes below it being
    // loaded.
    for (const auto& child : node._children)
        LoadComponents(*child);
    for (const auto& component : node._components)
        component->Load(*component->_properties);
}

void ReadJson(const JsonValue& json, Layout& layout)
{
    // Tested first, so that a wrong path is reported against the value that gives it.
    if (!Layout::Exists(json.AsString()))
        json.Fail("the path of a layout");
    layout = Layout::Load(json.AsString());
}

} // namespace zembrolt
