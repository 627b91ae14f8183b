#pragma once

#include "core/save/MainDataManager.h"

namespace zembrolt {

/// A data manager whose record is one member of the user-data store. Every persistent part of the game has one:
///
///     class LampDataManager final : public BaseDataManager<LampData> {
///     public:
///         LampDataManager(IDataManager& dataManager, const LampTable& table)
///             : BaseDataManager(dataManager, "LampDataManager", [&table](LampData& record, RecordRepairs& repairs) {
///                   RecordMustHold(!record.Bulbs.empty(), "a bulb");
///                   if (!table.Has(record.Shade)) {
///                       // Where the shade lies, so that the last good copy can give it back.
///                       repairs.Note(fmt::format("the shade {} became 1", record.Shade), "/Shade");
///                       record.Shade = 1;
///                   }
///               })
///         {
///         }
///
///         void ChangeShade(int shade)
///         {
///             LocalData().Shade = shade;
///             SaveData();
///         }
///     };
template <class Live, class Saved = Live>
class BaseDataManager : public MainDataManager<Live, Saved> {
protected:
    using typename MainDataManager<Live, Saved>::Validator;

    BaseDataManager(IDataManager& dataManager, const RecordName& name, Validator validate = {},
                    std::unique_ptr<Live> localData = {})
        : MainDataManager<Live, Saved>(name, std::move(validate), std::move(localData), false, &dataManager),
          _dataManager(dataManager)
    {
        this->LoadData();
    }

    void SaveJson(const std::string& json, bool isForce) final
    {
        _dataManager.SetDataValue(this->DataPrefName(), json, isForce);
    }

    std::string LoadJson() const final { return _dataManager.GetDataValue(this->DataPrefName()); }

private:
    IDataManager& _dataManager;
};

} // namespace zembrolt
