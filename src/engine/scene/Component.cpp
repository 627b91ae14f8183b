/*
 * Keeps the registry that ties component classes to their names, and answers for a component's
 * state through its node. Register fills both maps: Find goes from name to type, NameOf from class
 * to name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <map>

namespace zembrolt {
namespace {

// Filled before main and constant from then on, so it is not part of the Process.
struct Registry {
    std::map<std::string_view, const ComponentType*> Types;
    std::map<std::type_index, std::string_view> Names;
};

Registry& GetRegistry()
{
    // Made on first use, because registrations run from static initialisers in several source
    // files, whose order is not settled.
    static Registry registry;
    return registry;
}

} // namespace

bool ComponentType::Register(std::string_view name, std::type_index type, const ComponentType& componentType)
{
    // The maps hold views and addresses, not copies, so the name and the type must last as long as
    // the registry.
    GetRegistry().Names.emplace(type, name);
    return GetRegistry().Types.emplace(name, &componentType).second;
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = GetRegistry().Types.find(name);
    return found == GetRegistry().Types.end() ? nullptr : found->second;
}

std::string_view ComponentType::NameOf(std::type_index type)
{
    const auto found = GetRegistry().Names.find(type);
    return found == GetRegistry().Names.end() ? std::string_view() : found->second;
}

void Component::SetActive(bool isActive)
{
    _node->SetActive(isActive);
}

bool Component::IsActiveSelf() const
{
    return _node->IsActiveSelf();
}

bool Component::IsActiveAndEnabled() const
{
    return _isEnabled && _node->IsActiveInHierarchy();
}

void Component::Destroy()
{
    Scene::ScheduleDestruction(*this);
}

} // namespace zembrolt
