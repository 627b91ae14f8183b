/*
 * Counts overlapping requests to block and keeps the blocker's node active while the count is
 * above zero. Increase and Decrease only build commands; when one starts, it changes the count,
 * publishes the blocked state and then lets a further command update the node. The custom blocker
 * wraps these commands with a separate count for its full-screen layer and shows the first count
 * as text.
 */
#include "ui/widgets/BlockerItem.h"

#include "core/commands/Commands.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(BlockerItem);
ZEMBROLT_COMPONENT(CustomBlockerItem);

CommandPtr BlockerItem::Increase(std::string source)
{
    return Defer(*this, [this, source = std::move(source)] { return Raise(source); });
}

CommandPtr BlockerItem::Decrease(std::string source)
{
    return Defer(*this, [this, source = std::move(source)] { return Release(source); });
}

CommandPtr BlockerItem::GetDelayBlocker(std::string source, float delay)
{
    // The raise is undone only if the sequence runs to its end; stopped during the delay, it
    // leaves the count one higher.
    return Sequence(Increase(source), Delay(delay), Decrease(source));
}

void BlockerItem::Awake()
{
    // Gives the first logged duration a starting point.
    _lastChangeDateTime = DateTime::Now();
    SetActive(false);
}

CommandPtr BlockerItem::GetVisibilityCommand()
{
    // The state is read when the command runs, not when it is built, so a late one applies the
    // latest value.
    return Do(*this, [this] { SetActive(_isBlocked.Value()); });
}

CommandPtr BlockerItem::Raise(const std::string& source)
{
    // Must come before the count changes. It also restarts the clock, so the duration that
    // ChangeCount logs next is close to 0.
    if (_numOfBlockers.Value() == 0)
        Log::Info("Without blocker duration: {}", TakeSecondsSinceChange());
    ChangeCount(1, source);
    // Happens when an earlier Release took the count from 0 to -1 and threw: this raise only
    // brings it back to 0, and nothing is shown.
    if (_numOfBlockers.Value() == 0)
        return Do();
    _isBlocked.SetValue(true);
    return GetVisibilityCommand();
}

CommandPtr BlockerItem::Release(const std::string& source)
{
    ChangeCount(-1, source);
    if (_numOfBlockers.Value() < 0)
        throw std::logic_error("Blocker Decreased before it Increased -> source : " + source);
    // Others still block. Going from 2 to 1 stops here, and going from 1 to 0 hides the node.
    if (_numOfBlockers.Value() > 0)
        return Do();
    _isBlocked.SetValue(false);
    return GetVisibilityCommand();
}

void BlockerItem::ChangeCount(int change, const std::string& source)
{
    // Listeners to the count hear of the change before _isBlocked is updated.
    _numOfBlockers.SetValue(_numOfBlockers.Value() + change);
    Log::Info("{} {} -> {}\nSource: {}\nChangeDuration: {}", GetNode().Name(), change > 0 ? "Increase" : "Decrease",
              _numOfBlockers.Value(), source, TakeSecondsSinceChange());
}

double BlockerItem::TakeSecondsSinceChange()
{
    const DateTime now = DateTime::Now();
    // Stores the new time while handing out the old one, so each call measures from the call
    // before it.
    return TotalSeconds(now - std::exchange(_lastChangeDateTime, now));
}

void CustomBlockerItem::Init(bool isQaModeActive)
{
    _lockIcon->SetActive(isQaModeActive);
    _countSubscription = NumOfBlockers().Subscribe([this] { UpdateBlockCountText(); });
    // Fills in the present count without waiting for a change.
    UpdateBlockCountText();
}

CommandPtr CustomBlockerItem::Increase(std::string source, bool isFullScreen)
{
    // The full-screen layer goes up before the count rises and, in Decrease, comes down after the
    // count falls. Each pair of calls needs the same `isFullScreen`: a raise with true and a
    // release with false would leave the full-screen counter at 1.
    return Sequence(isFullScreen ? Do(*this, [this] { RaiseFullScreen(); }) : nullptr, Increase(std::move(source)));
}

CommandPtr CustomBlockerItem::Decrease(std::string source, bool isFullScreen)
{
    // Copied, not moved, because the lambda needs it too and C++ does not fix the order in which
    // arguments are evaluated.
    return Sequence(Decrease(source),
                    isFullScreen ? Do(*this, [this, source] { ReleaseFullScreen(source); }) : nullptr);
}

CommandPtr CustomBlockerItem::GetDelayBlocker(std::string source, float delay, bool isFullScreen)
{
    // Switches the layer on without touching the full-screen counter; at the end, UpdateViewMode
    // sets it from the location.
    return Sequence(Delay(0, 1), isFullScreen ? Do(*this, [this] { ChangeFullScreenBlocker(true); }) : nullptr,
                    GetDelayBlocker(std::move(source), delay), Do(*this, [this] { UpdateViewMode(); }));
}

void CustomBlockerItem::SetBlockerByLocation(GameLocation gameLocation)
{
    _gameLocation = gameLocation;
    UpdateViewMode();
}

void CustomBlockerItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _lockIcon = Require("lockIcon");
    _blockCountText = Require<Text>("blockCountText");
    _topBlocker = Require("topBlocker");
    _bottomBlocker = Require("bottomBlocker");
    _fullScreenBlocker = Require("fullScreenBlocker");
}

void CustomBlockerItem::RaiseFullScreen()
{
    ++_fullScreenBlockerCounter;
    ChangeFullScreenBlocker(true);
}

void CustomBlockerItem::ReleaseFullScreen(const std::string& source)
{
    // With a counter of 2, the first release leaves 1 and the layer stays; the second reaches 0
    // and hides it.
    if (--_fullScreenBlockerCounter < 0)
        throw std::logic_error("Full Screen Blocker Decreased before it Increased -> source : " + source);
    if (_fullScreenBlockerCounter == 0)
        ChangeFullScreenBlocker(false);
}

void CustomBlockerItem::UpdateViewMode()
{
    _topBlocker->SetActive(false);
    _bottomBlocker->SetActive(false);
    ChangeFullScreenBlocker(_gameLocation == GameLocation::Battlefield);
}

void CustomBlockerItem::UpdateBlockCountText()
{
    _blockCountText->SetText(std::to_string(NumOfBlockers().Value()));
}

} // namespace zembrolt
