/*
 * Checks that callbacks kept by a Lifetime stop once their owner is gone, even if one of them ends
 * it. StartCallbacks ties a routine, a tween and a listener to the owner, and each test runs once
 * per source, which is the one that ends the owner.
 */
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

enum class Source { Routine, Tween, Listener };

/// Calls back every frame in each of the three ways.
void StartCallbacks(Lifetime& owner, Signal<>& signal, const std::function<void(Source)>& callback)
{
    // The callback is a parameter, not a capture, because the coroutine keeps its parameters in
    // its own frame, while captures would die with this lambda when StartCallbacks returns.
    const auto loop = [](std::function<void(Source)> call) -> Routine {
        for (;;) {
            co_await NextFrame{};
            call(Source::Routine);
        }
    };
    owner.Keep(StartRoutine(loop(callback)));
    owner.Keep(Tween(100, {}, [callback](float) { callback(Source::Tween); }).Play());
    owner.Keep(signal.Listen([callback] { callback(Source::Listener); }));
}

class SilenceTest : public EngineTest, public testing::WithParamInterface<Source> {
protected:
    void RunAndFire(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            _signal.Fire();
            RunFrames();
        }
    }

    Signal<> _signal;
    int _calls = 0;
};

TEST_P(SilenceTest, ANodeDestroyedFromItsOwnCallbackIsSilentFromTheNextFrame)
{
    Node& parent = Scene::Root().AddChild("parent");
    const Handle<Node> child = parent.AddChild("child");
    StartCallbacks(*child, _signal, [&](Source source) {
        ++_calls;
        if (source == GetParam())
            parent.Destroy();
    });

    RunAndFire(5);
    // Destroying a node lets the current frame finish, so each source calls once, and none in the
    // four rounds after.
    EXPECT_EQ(_calls, 3);
    EXPECT_FALSE(child);
}

TEST_P(SilenceTest, AnOwnerDeletedFromItsOwnCallbackIsSilentAtOnce)
{
    auto owner = std::make_unique<Lifetime>();
    StartCallbacks(*owner, _signal, [&](Source source) {
        // Only calls that come after the owner is gone are counted.
        _calls += owner == nullptr;
        if (source == GetParam())
            owner.reset();
    });

    RunAndFire(5);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(From, SilenceTest, testing::Values(Source::Routine, Source::Tween, Source::Listener));

} // namespace
} // namespace zembrolt
