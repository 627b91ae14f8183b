#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "ui/contracts/GameLocation.h"
#include "ui/contracts/IBlocker.h"

namespace zembrolt {

class Text;

/// A blocker with a second, full-screen layer that has a count of its own.
class ICustomBlocker : public virtual IBlocker {
public:
    using IBlocker::Decrease;
    using IBlocker::GetDelayBlocker;
    using IBlocker::Increase;

    virtual CommandPtr Increase(std::string source, bool isFullScreen) = 0;
    virtual CommandPtr Decrease(std::string source, bool isFullScreen) = 0;
    virtual CommandPtr GetDelayBlocker(std::string source, float delay, bool isFullScreen) = 0;
    virtual bool IsFullBlocked() const = 0;
};

/// A blocker whose own node is the layer: it is active exactly while blocked. A raise or release counts when its
/// command starts, and a release without a raise throws.
class BlockerItem : public Component, public virtual IBlocker {
public:
    CommandPtr Increase(std::string source) override;
    CommandPtr Decrease(std::string source) override;
    IUpdatingValue<bool>& IsBlocked() const override { return _isBlocked; }
    CommandPtr GetDelayBlocker(std::string source, float delay) override;

    void Awake() override;

protected:
    IUpdatingValue<int>& NumOfBlockers() const { return _numOfBlockers; }
    virtual CommandPtr GetVisibilityCommand();

private:
    CommandPtr Raise(const std::string& source);
    CommandPtr Release(const std::string& source);
    void ChangeCount(int change, const std::string& source);
    double TakeSecondsSinceChange();

    UpdatingValue<bool> _isBlocked;
    UpdatingValue<int> _numOfBlockers;
    DateTime _lastChangeDateTime;
};

/// The game's blocker, laid out in Ui/Blocker.
class CustomBlockerItem final : public BlockerItem, public ICustomBlocker {
public:
    using BlockerItem::Decrease;
    using BlockerItem::GetDelayBlocker;
    using BlockerItem::Increase;

    /// Shows the count, and in QA mode a lock, while it blocks.
    void Init(bool isQaModeActive);
    void Dispose() { _countSubscription.Reset(); }

    CommandPtr Increase(std::string source, bool isFullScreen) override;
    CommandPtr Decrease(std::string source, bool isFullScreen) override;
    CommandPtr GetDelayBlocker(std::string source, float delay, bool isFullScreen) override;
    bool IsFullBlocked() const override { return _fullScreenBlocker->IsActiveSelf(); }

    void SetBlockerByLocation(GameLocation gameLocation);
    void ChangeFullScreenBlocker(bool state) { _fullScreenBlocker->SetActive(state); }

    void Load(const JsonValue& properties) override;

private:
    void RaiseFullScreen();
    void ReleaseFullScreen(const std::string& source);
    void UpdateViewMode();
    void UpdateBlockCountText();

    Node* _lockIcon = nullptr;
    Text* _blockCountText = nullptr;
    Node* _topBlocker = nullptr;
    Node* _bottomBlocker = nullptr;
    Node* _fullScreenBlocker = nullptr;
    GameLocation _gameLocation = GameLocation::Battlefield;
    int _fullScreenBlockerCounter = 0;
    Tie _countSubscription;
};

} // namespace zembrolt
