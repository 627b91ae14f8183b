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
    RecordRepairs() = default;
    /// For the new player's record that stands in for one refused whole, or for one that is not stored.
    static RecordRepairs StartingAgain()
    {
        RecordRepairs repairs;
        repairs._isStartingAgain = true;
        return repairs;
    }

    void Note(std::string change) { _changes.push_back(std::move(change)); }
    bool IsStartingAgain() const { return _isStartingAgain; }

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
    bool _isStartingAgain = false;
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
/// that was never saved starts with its defaults, as the validator fits them to the rest of the save, and is saved at
/// once. A record is read member by member: a member that does not read keeps its default and an entry of a list that
/// does not read is dropped, and then the validator mends what cannot be. A record so mended keeps the rest of what it
/// holds, with one warning that names each change; its text as it was is kept aside (CommonHoldmark::KeepDamaged), and
/// the mended record is saved at once, so that the mend holds. Only a text that is no JSON object, or that the
/// validator refuses, is logged as an error and kept aside the same way; the record starts again from a new player's,
/// as the validator mends it to fit the rest of the save, and that is saved at once too, so that the error comes once.
///
/// `Saved` is a described struct. `Live` is the same struct, or a class whose default constructor makes a new player's
/// record and which has `explicit Live(const Saved&)` and `operator Saved() const`.
template <class Live, class Saved = Live>
class MainDataManager : public virtual IMainDataManager<Live>, public Lifetime {
public:
    /// Mends a record which reads but holds what cannot be, noting each change, or refuses it by RecordMustHold or
    /// any other exception where nothing sensible would be left. Members of the wrong type have their defaults, and
    /// entries that do not read are gone, before it is asked. After a refusal it is asked about a new player's record
    /// (RecordRepairs::IsStartingAgain), so that what the rest of the save shows can still be mended in. It first runs
    /// inside the base's constructor, so it may capture the constructor's arguments but not `this`.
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
        if (!_localData) {
            RecordRepairs repairs = RecordRepairs::StartingAgain();
            _localData = MakeLive(StartAgain(repairs));
            if (!repairs.IsEmpty())
                Log::Warning("The record {} is not stored, so it starts again from a new player's, but {}",
                             _dataPrefName, repairs.Describe());
        }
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
            const std::string kept = CommonHoldmark::KeepDamaged(_dataPrefName, jsonData);
            RecordRepairs repairs = RecordRepairs::StartingAgain();
            std::unique_ptr<Live> live = MakeLive(StartAgain(repairs));
            isMended = true;
            Log::Error("The record {} starts again from a new player's{}, and its text as it was is kept under {}: {}",
                       _dataPrefName, repairs.IsEmpty() ? "" : ", but " + repairs.Describe(), kept,
                       DescribeError(error));
            return live;
        }
    }

    /// A new player's record, which the validator may still bring into line with the rest of the save. What leaves it
    /// as it was is no mend.
    Saved StartAgain(RecordRepairs& repairs) const
    {
        const Saved fresh = ConverterHolder<Live, Saved>::Converter(Live());
        if (!_validate)
            return fresh;
        try {
            Saved saved = fresh;
            _validate(saved, repairs);
            if (ToJson(saved) != ToJson(fresh))
                return saved;
        } catch (const std::exception&) {
        }
        repairs = RecordRepairs::StartingAgain();
        return fresh;
    }

    std::string _dataPrefName;
    Validator _validate;
    std::unique_ptr<Live> _localData;
    SafeAction<> _onDataChanged;
};

} // namespace zembrolt
