#pragma once

#include "core/save/CommonHoldmark.h"
#include "core/save/IDataManager.h"
#include "core/save/RecordName.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Records.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace zembrolt {

/// Keeps a plain value as JSON under a preferences key of its own, with no save record and no change event. It takes
/// over a text that stands under one of its old keys: those given, and its manager's name.
template <class T>
class MainLightDataManager {
public:
    virtual ~MainLightDataManager() = default;

    void SaveData(bool isForce = false) { SaveJson(ToJson(Data), isForce); }
    void RewriteData() { SaveData(); }
    virtual void Dispose() { SaveData(true); }

    T Data;

protected:
    /// `localData` stands in for the defaults when nothing is stored.
    explicit MainLightDataManager(const RecordName& name, T localData = {},
                                  std::vector<std::string> oldDataValueNames = {}, bool loadDataAtStart = true)
        : Data(std::move(localData)), _dataPrefName(name.Key()), _oldDataValueNames(std::move(oldDataValueNames))
    {
        _oldDataValueNames.push_back(name.ManagerName());
        if (loadDataAtStart)
            LoadData();
    }

    void LoadData()
    {
        const std::string json = LoadJson();
        if (json.empty()) {
            SaveData();
            return;
        }
        try {
            Data = FromJson<T>(json, _dataPrefName);
        } catch (const FormatError& error) {
            CommonHoldmark::KeepDamaged(_dataPrefName, json);
            Log::Warning("{}", DescribeError(error));
            Data = {};
        }
    }

    virtual void SaveJson(const std::string& json, bool /*isForce*/) { Prefs::SetString(_dataPrefName, json); }

    virtual std::string LoadJson()
    {
        const auto holdsText = [](const std::string& key) { return !Prefs::GetString(key).empty(); };
        const auto oldKey = std::find_if(_oldDataValueNames.rbegin(), _oldDataValueNames.rend(), holdsText);
        if (oldKey != _oldDataValueNames.rend()) {
            const std::string json = Prefs::GetString(*oldKey);
            for (const std::string& key : _oldDataValueNames)
                Prefs::DeleteKey(key);
            SaveJson(json, true);
        }
        return Prefs::GetString(_dataPrefName);
    }

    const std::string _dataPrefName;
    std::vector<std::string> _oldDataValueNames;
};

/// The same in the user-data store, where the old keys are searched from the first.
template <class T>
class BaseLightDataManager : public MainLightDataManager<T> {
protected:
    BaseLightDataManager(IDataManager& dataManager, const RecordName& name, T localData = {},
                         std::vector<std::string> oldDataValueNames = {})
        : MainLightDataManager<T>(name, std::move(localData), std::move(oldDataValueNames), false),
          _dataManager(dataManager)
    {
        this->LoadData();
    }

    void SaveJson(const std::string& json, bool isForce) final
    {
        _dataManager.SetDataValue(this->_dataPrefName, json, isForce);
    }

    std::string LoadJson() final
    {
        const std::vector<std::string>& oldKeys = this->_oldDataValueNames;
        const auto oldKey =
            std::ranges::find_if(oldKeys, [this](const auto& key) { return _dataManager.Contains(key); });
        if (oldKey != oldKeys.end()) {
            const std::string json = _dataManager.GetDataValue(*oldKey);
            for (const std::string& key : oldKeys)
                _dataManager.SetDataValue(key, "", true);
            SaveJson(json, true);
        }
        return _dataManager.GetDataValue(this->_dataPrefName);
    }

private:
    IDataManager& _dataManager;
};

/// For a value whose default is all there is to start from.
template <class T>
class MainStructLightDataManager : public MainLightDataManager<T> {
protected:
    explicit MainStructLightDataManager(const RecordName& name, std::vector<std::string> oldDataValueNames = {},
                                        bool loadDataAtStart = true)
        : MainLightDataManager<T>(name, T(), std::move(oldDataValueNames), loadDataAtStart)
    {
    }
};

} // namespace zembrolt
