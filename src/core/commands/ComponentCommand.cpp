/*
 * Lets a component that the scene owns take part in flows, which hold their commands by shared
 * pointer. The component keeps one Proxy, and calls on it go through Target, which picks the
 * component while it exists and a spare ActionCommand afterwards. A flow may therefore hold the
 * proxy for longer than the component lives.
 */
#include "core/commands/ComponentCommand.h"

#include "core/commands/ActionCommand.h"

namespace zembrolt {
namespace {

class Proxy final : public ICommand {
public:
    explicit Proxy(ComponentCommand& component) : _component(component) {}

    ComponentCommand* GetComponent() const { return _component.Get(); }

    const std::string& ID() const override { return Target().ID(); }
    void StartCommand() override { Target().StartCommand(); }
    Task StartCommandAsTask() override { return Target().StartCommandAsTask(); }
    void AddCompleteCallback(LifeToken owner, CompleteCallback callback) override
    {
        Target().AddCompleteCallback(std::move(owner), std::move(callback));
    }
    void CancelCommand() override { Target().CancelCommand(); }
    void Abandon() override { Target().Abandon(); }
    bool IsRunning() const override { return Target().IsRunning(); }
    bool IsComplete() const override { return Target().IsComplete(); }
    bool IsCanceled() const override { return Target().IsCanceled(); }
    bool IsSkipped() const override { return Target().IsSkipped(); }
    int SkipLevel() const override { return Target().SkipLevel(); }
    void TryActivateSkip(int skipLevel) override { Target().TryActivateSkip(skipLevel); }
    bool TrySkip(int skipLevel, bool isForce) override { return Target().TrySkip(skipLevel, isForce); }

private:
    // Chosen anew at each call, so the target can change between two calls. After the change the
    // flags are those of _afterlife, which takes over no state from the component.
    ICommand& Target() const
    {
        if (_component)
            return *_component;
        return *_afterlife;
    }

    Handle<ComponentCommand> _component;
    CommandPtr _afterlife = std::make_shared<ActionCommand>();
};

} // namespace

CommandPtr ComponentCommand::AsCommand()
{
    if (!_proxy)
        _proxy = std::make_shared<Proxy>(*this);
    return _proxy;
}

ComponentCommand* ComponentCommand::Behind(const CommandPtr& command)
{
    // A dynamic_cast of a null pointer gives null, so an empty command needs no test of its own.
    const auto* const proxy = dynamic_cast<const Proxy*>(command.get());
    return proxy ? proxy->GetComponent() : nullptr;
}

} // namespace zembrolt
