/*
 * Holds the live items and a cache of fetched ones, both searched by key. Defaults are merged
 * first, since they settle which items exist. UpdateData then fills the cache from the service,
 * and CheckUpdate copies its values over the live ones. Keys on the ignore list keep their live
 * value through a fetch; the list is saved with the items, while the cache and QA mode are not.
 */
#include "shell/remote/RemoteConfigData.h"

#include "core/utils/FindRow.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/services/Device.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr std::string_view QaSuffix = "_QA";

auto* FindItem(auto& items, std::string_view key)
{
    return FindRow(items, &RemoteConfigDataItem::Key, key);
}

void LogItems(std::string_view title, const std::vector<RemoteConfigDataItem>& items, const auto& describe)
{
    if (!Log::IsEnabled(LogLevel::Info))
        return;
    std::string lines;
    for (const RemoteConfigDataItem& item : items)
        lines += '\n' + std::invoke(describe, item);
    Log::Info("{} {}\n{}", title, items.size(), lines);
}

} // namespace

RemoteConfigData::RemoteConfigData(const RemoteConfigDataSaveFormat& saved)
    : _items(saved.RemoteConfigDataItems.begin(), saved.RemoteConfigDataItems.end()),
      _updateIgnoreKeys(saved.UpdateIgnoreKeys)
{
}

RemoteConfigData::operator RemoteConfigDataSaveFormat() const
{
    return {{_items.begin(), _items.end()}, _updateIgnoreKeys};
}

const RemoteConfigDataItem& RemoteConfigData::GetData(RemoteConfigDataCustomKey key) const
{
    const RemoteConfigDataItem* const item = FindItem(_items, EnumName(key));
    if (!item)
        throw ArgumentOutOfRange("key", key);
    return *item;
}

void RemoteConfigData::MergeDefaults(std::vector<RemoteConfigDataItem> defaults)
{
    for (RemoteConfigDataItem& item : defaults) {
        // A stored item replaces the default whole, its type included: a default of "10" with "15"
        // stored gives "15". A stored key without a default is dropped.
        if (const RemoteConfigDataItem* const stored = FindItem(_items, item.Key))
            item = *stored;
    }
    _items = std::move(defaults);
}

void RemoteConfigData::UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue)
{
    const std::string devVersion = getValue(DataType::StringDataType, EnumName(RemoteConfigDataKey::AppDevVersion));
    // Settled before the loop below, because Refresh reads it. The texts must match exactly, so
    // "1.2" is not "1.2.0".
    _isQaModeActive = devVersion == Device::Version();
    Log::Info("Is QA mode: {}\n DevVersion: {}", _isQaModeActive, devVersion);

    // Starting from the live items drops an earlier fetch that was not taken over, and lets an
    // ignored or undeclared key keep its live value.
    _remoteConfigDataItemsCache = _items;
    LogItems("Loaded Data", _remoteConfigDataItemsCache, [&](RemoteConfigDataItem item) {
        item.Value = getValue(item.DataType, item.Key);
        return item.ToString();
    });
    for (RemoteConfigDataItem& item : _remoteConfigDataItemsCache) {
        if (!IsIgnored(item.Key))
            Refresh(item, hasKey, getValue);
    }
    LogItems("Current Data", _remoteConfigDataItemsCache, &RemoteConfigDataItem::ToString);
}

void RemoteConfigData::CheckUpdate()
{
    // Before the first fetch the cache is empty, so the values stay as they are and only the
    // signal is raised.
    for (const RemoteConfigDataItem& cached : _remoteConfigDataItemsCache) {
        if (RemoteConfigDataItem* const item = FindItem(_items, cached.Key))
            item->Value = cached.Value;
    }
    Log::Info("CheckUpdate");
    _onDataUpdate.Invoke();
}

void RemoteConfigData::AddUpdateIgnoreItem(std::string_view key)
{
    if (!IsIgnored(key))
        _updateIgnoreKeys.emplace_back(key);
}

bool RemoteConfigData::IsIgnored(std::string_view key) const
{
    return std::ranges::find(_updateIgnoreKeys, key) != _updateIgnoreKeys.end();
}

void RemoteConfigData::Refresh(RemoteConfigDataItem& item, const RemoteKeyTest& hasKey,
                               const RemoteValueReader& getValue) const
{
    const std::string qaKey = item.Key + std::string(QaSuffix);
    // In QA mode EnemyWaveInterval is read from EnemyWaveInterval_QA if the service holds that
    // key, and from the plain key otherwise.
    const std::string& key = _isQaModeActive && hasKey(qaKey) ? qaKey : item.Key;
    if (hasKey(key))
        item.Value = getValue(item.DataType, key);
    else
        Log::Info("<{}>: key is not declared in Server Remote Config Data(!)", key);
}

} // namespace zembrolt
