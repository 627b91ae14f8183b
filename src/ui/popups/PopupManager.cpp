/*
 * Keeps a queue of popup requests whose head is showing, and opens the next when the head reports
 * its close. ShowPopup finds or creates the object, then either adds it to the queue or lays it
 * over the head as a modal popup. OnPopupClosed moves the queue on and then tells the listeners.
 * SetData sets the current queue aside for a new location, where it still runs to its end, and a
 * periodic sweep destroys loaded popups that nothing awaits.
 */
#include "ui/popups/PopupManager.h"

#include "core/commands/Commands.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <boost/core/demangle.hpp>

namespace zembrolt {

namespace {

constexpr float SweepIntervalSeconds = 15;
constexpr double UnusedSeconds = 60;

PopupType TypeOf(const Popup& popup)
{
    return typeid(popup);
}

} // namespace

PopupManager::PopupManager(ISoundManager& soundManager, const IPopupData& popupData, Node& temporaryPopsContainer,
                           Action setPanelsVisibility)
    : _soundManager(soundManager), _popupData(popupData), _temporaryContainer(temporaryPopsContainer),
      _setPanelsVisibility(std::move(setPanelsVisibility))
{
    // The sweep runs every 15 seconds and takes popups closed for more than 60, so one goes
    // roughly 60 to 75 seconds after closing unless something still needs it.
    Run(*this, Every(*this, SweepIntervalSeconds, [this] { UnloadPopups(UnusedSeconds, false); }));
}

bool PopupManager::IsAnyPopupShown() const
{
    // Asks the popups themselves and not the queue, so modal popups and those of former queues
    // count too.
    return std::ranges::any_of(_popups, [](const Handle<Popup>& popup) { return popup && popup->IsRunning(); });
}

Tie PopupManager::DoWhenLastPopupCloses(Action action)
{
    if (IsAnyPopupShown())
        return _lastPopupCloseAction.SetOneTimeAction(std::move(action));
    action();
    return {};
}

Tie PopupManager::DoWhenLastPopupStartClose(Action action)
{
    if (const Popup* const last = GetLastPopup())
        return last->ClosingStartedAction().SetOneTimeAction(std::move(action));
    action();
    return {};
}

bool PopupManager::HasAnyInterstitialImmunePopup() const
{
    return std::ranges::any_of(_popupData.GetInterstitialImmunePopups(),
                               [this](PopupType type) { return IsPopupQueued(type); });
}

Popup& PopupManager::ShowPopup(PopupType popupType, AnyPopupData data, bool isModal)
{
    Popup& popup = ShowPopup(GetPopup(popupType, isModal), std::move(data), isModal);
    _onAnyPopupShownChanged.Invoke(popupType);
    return popup;
}

Popup& PopupManager::ShowPopup(Popup& popup, AnyPopupData data, bool isModal)
{
    // A popup that was destroyed while it showed will never report its close.
    if (!_queue.empty() && !_queue.front().Target)
        OpenHead(_queue);

    popup.SetDependencies(data);
    Popup* const head = _queue.empty() ? nullptr : _queue.front().Target.Get();
    // Without a head there is nothing to cover, so a modal request is then queued like any other.
    if (isModal && head && head != &popup) {
        head->OpenModalPopup(popup);
        return popup;
    }

    // The record is kept with the request because one popup object can be queued several times;
    // OpenHead hands over the right one for each opening.
    _queue.push_back({popup, std::move(data)});
    if (!head) {
        if (_setPanelsVisibility)
            _setPanelsVisibility();
        OpenHead(_queue);
    }
    return popup;
}

Popup* PopupManager::ShowPopupExclusive(PopupType popupType, AnyPopupData data, bool isModal)
{
    return IsPopupQueued(popupType) ? nullptr : &ShowPopup(popupType, std::move(data), isModal);
}

Popup* PopupManager::GetLastPopup() const
{
    return _queue.empty() ? nullptr : _queue.back().Target.Get();
}

void PopupManager::CloseAllActivePopups()
{
    for (Popup* const popup : Popups())
        popup->Close();
}

void PopupManager::SetData(Node& popupContainer)
{
    _container = popupContainer;
    std::erase_if(_popups, [](const Handle<Popup>& popup) { return !popup; });
    MovePopups(popupContainer);

    _formerQueues.remove_if([](const Queue& queue) { return queue.empty(); });
    // Set aside before the unloading below, which spares popups held by a former queue. A
    // std::list keeps references to its other queues valid while this one is added.
    _formerQueues.push_back(std::exchange(_queue, {}));
    UnloadPopups(0, true);
}

void PopupManager::TemporaryMovePopups()
{
    if (_temporaryContainer)
        MovePopups(*_temporaryContainer);
}

void PopupManager::SavePopups()
{
    MovePopups(Scene::Root());
}

std::vector<Popup*> PopupManager::Popups() const
{
    std::vector<Popup*> popups;
    for (const Handle<Popup>& popup : _popups) {
        if (popup)
            popups.push_back(popup.Get());
    }
    return popups;
}

Popup& PopupManager::GetPopup(PopupType popupType, bool isModal)
{
    for (Popup* const popup : Popups()) {
        // A modal request does not reuse an object that is already in the queue, so it can get a
        // second instance of the class; a plain request queues the same object again.
        if (TypeOf(*popup) == popupType && !(isModal && Holds(_queue, *popup)))
            return *popup;
    }
    return CreatePopup(popupType);
}

Popup& PopupManager::CreatePopup(PopupType popupType)
{
    const std::string fullName = boost::core::demangle(popupType.name());
    // "zembrolt::LampPopup" gives "LampPopup". Without a colon rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    const std::string shortName = fullName.substr(fullName.rfind(':') + 1);
    Log::Info("Load popup: {}", shortName);
    const std::string path = "Popups/" + shortName;
    if (!Layout::Exists(path))
        Log::Error("Cant find \"{}\" popup", fullName);

    Node& parent = _container ? *_container : _temporaryContainer ? *_temporaryContainer : Scene::Root();
    Popup& popup = Layout::Load(path).Instantiate<Popup>(parent);
    popup.Init(&_soundManager);
    Keep(popup._closed.Listen([this, &popup] { OnPopupClosed(popup); }));
    _popups.emplace_back(popup);
    return popup;
}

bool PopupManager::IsPopupQueued(PopupType popupType) const
{
    for (const Request& request : _queue) {
        // A popup laid over another has no request of its own, so it is found through the one that
        // it covers.
        for (const Popup* popup = request.Target.Get(); popup; popup = popup->ModalPopup()) {
            if (TypeOf(*popup) == popupType)
                return true;
        }
    }
    return false;
}

bool PopupManager::Holds(const Queue& queue, const Popup& popup)
{
    return std::ranges::any_of(queue, [&popup](const Request& request) { return request.Target.Get() == &popup; });
}

bool PopupManager::IsAwaited(const Popup& popup) const
{
    // The current queue is matched by class, the former ones by object.
    return IsPopupQueued(TypeOf(popup)) ||
           std::ranges::any_of(_formerQueues, [&popup](const Queue& queue) { return Holds(queue, popup); });
}

void PopupManager::OpenHead(Queue& queue)
{
    while (!queue.empty() && !queue.front().Target)
        queue.pop_front();
    if (queue.empty())
        return;
    Popup& head = *queue.front().Target;
    head.SetDependencies(queue.front().Data);
    head.StartCommand();
}

void PopupManager::OnPopupClosed(const Popup& popup)
{
    // Only the head's close moves a queue on: with A and B queued, closing A removes it and starts
    // B, while closing a modal popup over A changes nothing here.
    const auto moveOn = [&popup](Queue& queue) {
        if (!queue.empty() && queue.front().Target.Get() == &popup) {
            queue.pop_front();
            OpenHead(queue);
        }
    };
    moveOn(_queue);
    std::ranges::for_each(_formerQueues, moveOn);

    std::optional<PopupType> shownType;
    if (const Popup* const last = GetLastPopup())
        shownType = TypeOf(last->ModalPopup() ? *last->ModalPopup() : *last);
    _onAnyPopupShownChanged.Invoke(shownType);
    // Checked after the queues have moved on, so a popup that was just started holds the
    // last-close action back.
    if (!IsAnyPopupShown())
        _lastPopupCloseAction.Invoke();
}

void PopupManager::MovePopups(Node& parent) const
{
    // In drawing order, so that a modal popup stays over the one that it covers.
    std::vector<Popup*> popups = Popups();
    std::ranges::stable_sort(popups, {}, [](const Popup* popup) { return popup->GetNode().SiblingIndex(); });
    for (const Popup* const popup : popups)
        popup->GetNode().SetParent(parent);
}

void PopupManager::UnloadPopups(double pastSeconds, bool isForce)
{
    // Popups() returns a separate list, so erasing from _popups does not disturb this loop.
    for (Popup* const popup : Popups()) {
        const bool isStale = isForce || TotalSeconds(DateTime::Now() - popup->LastCloseDateTime()) > pastSeconds;
        if (!isStale || popup->IsRunning() || IsAwaited(*popup) || _popupData.IsPermanent({}, TypeOf(*popup)))
            continue;
        std::erase_if(_popups, [popup](const Handle<Popup>& loaded) { return loaded.Get() == popup; });
        popup->GetNode().Destroy();
    }
}

} // namespace zembrolt
