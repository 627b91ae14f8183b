/*
 * Runs the life of components, from waking to being freed, on one State reached through
 * Process::Local. Wake files a component under Unstarted if its type has a Start, and otherwise
 * straight under the update lists that its type asks for. RunStarts moves it on from there, and
 * the other Run functions walk the lists. Destruction is only queued when asked for; EndFrame,
 * Clear and a change of scene carry it out through CommitDestructions, so the raw pointers in the
 * lists stay valid between those points.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/scene/Layout.h"

#include <algorithm>

namespace zembrolt {

struct Scene::State {
    void EnlistForUpdates(Component& component)
    {
        if (component._type->HasFixedUpdate)
            FixedUpdated.push_back(&component);
        if (component._type->HasUpdate)
            Updated.push_back(&component);
        if (component._type->HasLateUpdate)
            LateUpdated.push_back(&component);
    }

    Node Root{""};
    std::string Name;
    std::shared_ptr<SceneLoad> Load;

    // Components are only ever freed by CommitDestructions, which takes them off these lists first.
    std::vector<Component*> Unstarted;
    std::vector<Component*> FixedUpdated;
    std::vector<Component*> Updated;
    std::vector<Component*> LateUpdated;

    std::vector<Handle<Node>> DoomedNodes;
    std::vector<Handle<Component>> DoomedComponents;
};

namespace {

constexpr float ReadyProgress = 0.9f;

// By index and up to the present count, because a callback may add components.
void CallActive(const std::vector<Component*>& components, void (Component::*callback)())
{
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* const component = components[i];
        if (component->IsActiveAndEnabled())
            RunGuarded([&] { (component->*callback)(); });
    }
}

void CollectBottomUp(const Node& node, std::vector<Component*>& components)
{
    // Components of children come before those of their parent, so a parent's Awake runs after
    // theirs.
    for (const auto& child : node.Children())
        CollectBottomUp(*child, components);
    for (const auto& component : node.Components())
        components.push_back(component.get());
}

} // namespace

Node& Scene::Root()
{
    return Process::Local<State>().Root;
}

const std::string& Scene::Name()
{
    return Process::Local<State>().Name;
}

std::shared_ptr<const SceneLoad> Scene::LoadAsync(std::string name)
{
    // There is room for one pending load: a newer request replaces one still waiting, which then
    // stays unfinished.
    return Process::Local<State>().Load = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

void Scene::RunStarts()
{
    auto& state = Process::Local<State>();
    // The size is read anew each time round, so a component woken by another's Start can have its
    // own Start in the same pass.
    for (std::size_t i = 0; i < state.Unstarted.size(); ++i) {
        // An inactive component keeps its place and gets neither Start nor updates until a later
        // pass finds it active.
        if (!state.Unstarted[i]->IsActiveAndEnabled())
            continue;
        // The slot is emptied rather than erased, which keeps the indices steady while Start may
        // append to the list.
        Component& component = *std::exchange(state.Unstarted[i], nullptr);
        state.EnlistForUpdates(component);
        RunGuarded([&] { component.Start(); });
    }
    std::erase(state.Unstarted, nullptr);
}

void Scene::RunFixedUpdates()
{
    CallActive(Process::Local<State>().FixedUpdated, &Component::FixedUpdate);
}

void Scene::RunUpdates()
{
    CallActive(Process::Local<State>().Updated, &Component::Update);
}

void Scene::RunLateUpdates()
{
    CallActive(Process::Local<State>().LateUpdated, &Component::LateUpdate);
}

void Scene::EndFrame()
{
    CommitDestructions();
    RunGuarded(AdvanceLoad);
}

void Scene::Clear()
{
    // An OnDestroy may put new nodes at the top, so this repeats until a commit leaves none.
    while (!Root().Children().empty()) {
        for (const auto& node : Root().Children())
            node->Destroy();
        CommitDestructions();
    }
}

void Scene::Wake(const Node& node)
{
    // The list is complete before the first Awake runs, because an Awake may change the tree being
    // walked.
    std::vector<Component*> components;
    CollectBottomUp(node, components);
    for (Component* const component : components)
        Wake(*component);
}

void Scene::Wake(Component& component)
{
    auto& state = Process::Local<State>();
    if (component._type->HasStart)
        state.Unstarted.push_back(&component);
    else
        state.EnlistForUpdates(component);
    // Set before the call, so that a component whose Awake fails still gets its OnDestroy.
    component._isAwake = true;
    RunGuarded([&] { component.Awake(); });
}

void Scene::ScheduleDestruction(Node& node)
{
    // The flag turns at once, though the node is freed later, and keeps a node from being queued
    // twice.
    if (!std::exchange(node._isDestroyed, true))
        Process::Local<State>().DoomedNodes.emplace_back(node);
}

void Scene::ScheduleDestruction(Component& component)
{
    Process::Local<State>().DoomedComponents.emplace_back(component);
}

// Three passes: everything is told, then everything falls silent, and only then is anything freed.
void Scene::CommitDestructions()
{
    auto& state = Process::Local<State>();
    // An OnDestroy may doom more. The queues have been swapped for empty ones by then, so that
    // lands in them and is handled by another round.
    while (!state.DoomedNodes.empty() || !state.DoomedComponents.empty()) {
        const std::vector<Handle<Node>> nodes = std::exchange(state.DoomedNodes, {});
        const std::vector<Handle<Component>> components = std::exchange(state.DoomedComponents, {});

        for (const auto& component : components) {
            if (component)
                NotifyDestroyed(*component);
        }
        for (const auto& node : nodes) {
            for (Component* const component : node ? node->GetAll<Component>() : std::vector<Component*>())
                NotifyDestroyed(*component);
        }

        // These own what has been cut from the tree until the round ends. The clean-up of the
        // lists below still reads _isDestroyed through raw pointers, so freeing anything earlier
        // would leave it reading dead memory.
        std::vector<std::unique_ptr<Node>> deadNodes;
        std::vector<std::unique_ptr<Component>> deadComponents;
        for (const auto& handle : components) {
            if (Component* const component = handle.Get()) {
                auto& siblings = component->_node->_components;
                const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                deadComponents.push_back(std::move(*place));
                siblings.erase(place);
                component->_isDestroyed = true;
                component->EndLife();
            }
        }
        for (const auto& node : nodes) {
            if (node)
                EndLives(*deadNodes.emplace_back(node->Detach()));
        }

        for (auto* const list : {&state.Unstarted, &state.FixedUpdated, &state.Updated, &state.LateUpdated})
            std::erase_if(*list, [](const Component* component) { return component->_isDestroyed; });
    }
}

void Scene::NotifyDestroyed(Component& component)
{
    // A component doomed both by itself and through its node is told once, and one that was not
    // woken is not told at all.
    if (std::exchange(component._isAwake, false))
        RunGuarded([&] { component.OnDestroy(); });
}

// Marks the whole subtree, which is what lets CommitDestructions strike its components off the
// lists. Freeing is left to the caller.
void Scene::EndLives(Node& node)
{
    node.EndLife();
    for (const auto& component : node._components) {
        component->_isDestroyed = true;
        component->EndLife();
    }
    for (const auto& child : node._children)
        EndLives(*child);
}

// One frame reads the layout and the next switches to it, so that a progress bar is seen to reach its end.
void Scene::AdvanceLoad()
{
    auto& state = Process::Local<State>();
    // Taken out of the state first, so a layout that cannot be read drops the load instead of
    // failing again each frame, and a LoadAsync made during the switch is kept for a later frame.
    const std::shared_ptr<SceneLoad> load = std::move(state.Load);
    if (!load)
        return;
    const Layout layout = Layout::Load("Scenes/" + load->Name);
    // With Progress at 0 the first call raises it to 0.9 and puts the load back; the next finds it
    // no longer below 0.9 and goes on to switch.
    if (load->Progress < ReadyProgress) {
        load->Progress = ReadyProgress;
        state.Load = load;
        return;
    }

    for (const auto& node : state.Root.Children()) {
        if (!node->_isKeptAcrossLoads)
            node->Destroy();
    }
    // The old nodes are told of their end while Name still gives the old scene. Whatever
    // Instantiate runs sees the new name and a finished load.
    CommitDestructions();
    state.Name = load->Name;
    load->Progress = 1;
    load->IsDone = true;
    layout.Instantiate(state.Root);
}

} // namespace zembrolt
