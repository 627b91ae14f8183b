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
/// sentence "The record must hold ...". Meant for what leaves nothing of the record worth keeping; a single bad value
/// or entry is mended through RecordRepairs instead.
inline void RecordMustHold(bool isTrue, std::string_view expected)
{
    if (!isTrue)
        throw FormatError(fmt::format("The record must hold {}", expected));
}

/// What a validator changed in a record that reads but holds something that cannot be, so that the rest of it is
/// kept. Each change is a phrase such as "dropped the deal Dragon"; the data manager logs them all in one warning.
class RecordRepairs {
public:
    void Note(std::string change) { _changes.push_back(std::move(change)); }

    /// Brings `value` within [least, most], noting the change under `name`. A NaN becomes `least`.
    template <class T>
    void Clamp(T& value, T least, T most, std::string_view name)
    {
        const T mended = !(value >= least) ? least : !(value <= most) ? most : value;
        if (mended == value)
            return;
        Note(fmt::format("{} {} became {}", name, value, mended));
        value = mended;
    }

    /// Drops each entry of which `fault` says what is wrong with it, keeping the others in their order. `fault`
    /// returns an empty text for a sound entry.
    template <class Entries, class Fault>
    void DropEach(Entries& entries, Fault fault)
    {
        std::erase_if(entries, [&](const auto& entry) {
            std::string what = fault(entry);
            if (what.empty())
                return false;
            Note("dropped " + what);
            return true;
        });
    }

    bool IsEmpty() const { return _changes.empty(); }
    /// The first few changes, and how many more there are, so that a list of thousands makes a line and not a page.
    std::string Describe() const
    {
        constexpr std::size_t shown = 5;
        if (_changes.size() <= shown + 1)
            return fmt::format("{}", fmt::join(_changes, "; "));
        return fmt::format("{}; and {} more", fmt::join(_changes.begin(), _changes.begin() + shown, "; "),
                           _changes.size() - shown);
    }

private:
    std::vector<std::string> _changes;
};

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
/// that was never saved starts with its defaults and is saved at once. A record is read member by member: a member
/// that does not read keeps its default and an entry of a list that does not read is dropped, and then the validator
/// mends what cannot be. A record so mended keeps the rest of what it holds, with one warning that names each change;
/// its text as it was is kept aside (CommonHoldmark::KeepDamaged), and the mended record is saved at once, so that
/// the mend holds. Only a text that is no JSON object, or that the validator refuses, is logged as an error, kept
/// aside the same way, and replaced by the defaults without a save.
///
/// `Saved` is a described struct. `Live` is the same struct, or a class whose default constructor makes a new player's
/// record and which has `explicit Live(const Saved&)` and `operator Saved() const`.
template <class Live, class Saved = Live>
class MainDataManager : public virtual IMainDataManager<Live>, public Lifetime {
public:
    /// Mends a record which reads but holds what cannot be, noting each change, or refuses it by RecordMustHold or
    /// any other exception where nothing sensible would be left. Members of the wrong type have their defaults, and
    /// entries that do not read are gone, before it is asked. It first runs inside the base's constructor, so it may
    /// capture the constructor's arguments but not `this`.
    using Validator = std::function<void(Saved&, RecordRepairs&)>;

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
            bool isMended = false;
            _localData = DeserializeData(text, isMended);
            if (isMended)
                SaveData();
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

    std::unique_ptr<Live> DeserializeData(const std::string& jsonData, bool& isMended) const
    {
        try {
            std::vector<std::string> mends;
            Saved saved = FromJsonKeepingWhatReads<Saved>(jsonData, _dataPrefName, mends);
            RecordRepairs repairs;
            for (std::string& mend : mends)
                repairs.Note(std::move(mend));
            if (_validate)
                _validate(saved, repairs);
            std::unique_ptr<Live> live = MakeLive(saved);
            if (!repairs.IsEmpty()) {
                isMended = true;
                Log::Warning("The record {} keeps the rest of what it holds, but {}; its text as it was is kept under "
                             "{}",
                             _dataPrefName, repairs.Describe(), CommonHoldmark::KeepDamaged(_dataPrefName, jsonData));
            }
            return live;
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
