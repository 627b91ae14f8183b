#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

/// How far the loading of a scene has come. Progress reaches 0.9 when the scene is ready to replace the present
/// one, and 1 when it has.
struct SceneLoad {
    std::string Name;
    float Progress = 0;
    bool IsDone = false;
};

/// The tree of live nodes and the callbacks of their components. A scene is the layout Scenes/<name>; loading one
/// destroys every node at the top of the tree that is not kept across loads.
class Scene {
public:
    /// The unnamed parent of the nodes at the top.
    static Node& Root();
    static const std::string& Name();

    /// Loads over the next frames and switches at the end of one.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

    // The stages of a frame, for the Engine.

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Carries out destructions and a pending change of scene.
    static void EndFrame();
    /// Destroys every node at once.
    static void Clear();

private:
    friend class Component;
    friend class Layout;
    friend class Node;
    struct State;

    static void Wake(const Node& node);
    static void Wake(Component& component);
    static void ScheduleDestruction(Node& node);
    static void ScheduleDestruction(Component& component);
    static void CommitDestructions();
    static void NotifyDestroyed(Component& component);
    static void EndLives(Node& node);
    static void AdvanceLoad();
};

} // namespace zembrolt
