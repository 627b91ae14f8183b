#pragma once

#include "core/observables/SafeAction.h"
#include "core/save/CommonHoldmark.h"
#include "core/save/IDataManager.h"
#include "core/save/RecordName.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Records.h"

namespace zembrolt {

/// For a record's validator: unless `isTrue`, the record counts as one that does not read. `expected` completes the
/// sentence "The record must hold ...".
inline void RecordMustHold(bool isTrue, std::string_view expected)
{
    if (!isTrue)
        throw FormatError(fmt::format("The record must hold {}", expected));
}

/// The one way between a live record and its save record: the conversion that they declare.
template <class TIn, class TOut>
struct ConverterHolder {
    static TOut Converter(const TIn& record) { return static_cast<TOut>(record); }
};

/// A data manager seen from outside. An interface that derives from it virtually needs no forwarding of these two.
template <class Live>
class IMainDataManager {
public:
    virtual ~IMainDataManager() = default;

    /// Fired after each save.
    virtual ISafeAction<>& OnDataChanged() const = 0;
    virtual const Live& Data() const = 0;
};

/// Owns a live record and keeps it as JSON under a preferences key of its own. It loads when it is made; a record
/// that was never saved starts with its defaults and is saved at once. One that does not read, or that its validator
/// refuses, is logged, copied to its key followed by "Damaged", and replaced by the defaults without a save.
///
/// `Saved` is a described struct. `Live` is the same struct, or a class whose default constructor makes a new player's
/// record and which has `explicit Live(const Saved&)` and `operator Saved() const`.
template <class Live, class Saved = Live>
class MainDataManager : public virtual IMainDataManager<Live>, public Lifetime {
public:
    /// Says, by RecordMustHold or any other exception, that a record which parses holds what cannot be. Wrong types
    /// and enumerations outside their members are refused before it is asked. It first runs inside the base's
    /// constructor, so it may capture the constructor's arguments but not `this`.
    using Validator = std::function<void(const Saved&)>;

    ISafeAction<>& OnDataChanged() const final { return _onDataChanged; }
    const Live& Data() const final { return *_localData; }
    const std::string& DataPrefName() const { return _dataPrefName; }

    void SaveData(bool isForce = true)
    {
        Log::Info("SaveData");
        SaveJson(GetDataAsJson(), isForce);
        _onDataChanged.Invoke();
    }

    std::string GetDataAsJson() const { return ToJson(ConverterHolder<Live, Saved>::Converter(*_localData)); }

    /// Writes the record without announcing it.
    virtual void Dispose() { SaveJson(GetDataAsJson(), true); }

    // These three replace the live record, which ends every reference to it and every subscription to its values.

    /// Reads the given text, or else the stored one.
    void LoadData(const std::string& jsonData = "")
    {
        if (const std::string text = jsonData.empty() ? LoadJson() : jsonData; !text.empty()) {
            _localData = DeserializeData(text);
            return;
        }
        if (!_localData)
            _localData = std::make_unique<Live>();
        OnDataGenerated();
        SaveData();
    }

    /// Takes over the record that the store holds under the same key, if there is one.
    void CheckDataMigration(const IDataManager& dataManager)
    {
        if (dataManager.Contains(_dataPrefName))
            LoadData(dataManager.GetDataValue(_dataPrefName));
    }

    void ResetData()
    {
        _localData = std::make_unique<Live>();
        SaveData();
    }

protected:
    /// `localData` stands in for the defaults when nothing is stored.
    explicit MainDataManager(const RecordName& name, Validator validate = {}, std::unique_ptr<Live> localData = {},
                             bool loadDataAtStart = true)
        : _dataPrefName(name.Key()), _validate(std::move(validate)), _localData(std::move(localData))
    {
        if (loadDataAtStart)
            LoadData();
    }

    /// Change it, then call SaveData.
    Live& LocalData() { return *_localData; }

    virtual void SaveJson(const std::string& json, bool /*isForce*/) { CommonHoldmark::SetString(_dataPrefName, json); }
    virtual std::string LoadJson() const { return CommonHoldmark::GetString(_dataPrefName); }

private:
    static void OnDataGenerated() { Log::Info("OnDataGenerated"); }

    // A live record with observable values cannot be moved, so it is made in place.
    static std::unique_ptr<Live> MakeLive(const Saved& saved)
    {
        return std::unique_ptr<Live>(new Live(ConverterHolder<Saved, Live>::Converter(saved)));
    }

    std::unique_ptr<Live> DeserializeData(const std::string& jsonData) const
    {
        try {
            const Saved saved = FromJson<Saved>(jsonData, _dataPrefName);
            if (_validate)
                _validate(saved);
            return MakeLive(saved);
        } catch (const std::exception& error) {
            CommonHoldmark::KeepDamaged(_dataPrefName, jsonData);
            Log::Error("{}", DescribeError(error));
            return MakeLive(ConverterHolder<Live, Saved>::Converter(Live()));
        }
    }

    std::string _dataPrefName;
    Validator _validate;
    std::unique_ptr<Live> _localData;
    SafeAction<> _onDataChanged;
};

} // namespace zembrolt
