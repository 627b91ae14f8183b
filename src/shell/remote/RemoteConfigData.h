#pragma once

#include "core/observables/SafeAction.h"
#include "shell/remote/RemoteConfigDataItem.h"

namespace zembrolt {

struct RemoteConfigDataSaveFormat {
    std::vector<RemoteConfigDataItemSaveFormat> RemoteConfigDataItems;
    std::vector<std::string> UpdateIgnoreKeys;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigDataSaveFormat, (), (RemoteConfigDataItems, UpdateIgnoreKeys))

/// How a fetched configuration is read: whether it holds a key, and a key's value as text.
using RemoteKeyTest = std::function<bool(std::string_view key)>;
using RemoteValueReader = std::function<std::string(DataType type, std::string_view key)>;

/// The remote values that the game runs on. A fetch decides QA mode at once, but its values wait in a cache until
/// CheckUpdate, so that a late answer cannot change a game that has started.
class RemoteConfigData {
public:
    RemoteConfigData() = default;
    explicit RemoteConfigData(const RemoteConfigDataSaveFormat& saved);
    operator RemoteConfigDataSaveFormat() const;

    /// Whether the service named this very version as the one under development. Never stored.
    bool IsQaModeActive() const { return _isQaModeActive; }
    const std::vector<RemoteConfigDataItem>& RemoteConfigDataItems() const { return _items; }
    /// Throws ArgumentOutOfRange for a key that was not among the defaults.
    const RemoteConfigDataItem& GetData(RemoteConfigDataCustomKey key) const;
    ISafeAction<>& OnDataChanged() const { return _onDataUpdate; }

    /// The defaults decide which items there are, and stored values win over theirs.
    void MergeDefaults(std::vector<RemoteConfigDataItem> defaults);
    void UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue);
    void CheckUpdate();
    /// Fetches leave that key alone from now on.
    void AddUpdateIgnoreItem(std::string_view key);

private:
    bool IsIgnored(std::string_view key) const;
    void Refresh(RemoteConfigDataItem& item, const RemoteKeyTest& hasKey, const RemoteValueReader& getValue) const;

    std::vector<RemoteConfigDataItem> _items;
    std::vector<RemoteConfigDataItem> _remoteConfigDataItemsCache;
    std::vector<std::string> _updateIgnoreKeys;
    bool _isQaModeActive = false;
    SafeAction<> _onDataUpdate;
};

using IRemoteConfigData = const RemoteConfigData;

} // namespace zembrolt
