#pragma once

#include "core/observables/SafeAction.h"
#include "core/save/CommonHoldmark.h"
#include "core/save/IDataManager.h"
#include "core/save/RecordName.h"
#include "core/save/RecordReader.h"
#include "core/save/SaveReading.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Records.h"

namespace zembrolt {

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

/// Owns a live record and keeps it as JSON under a preferences key of its own. It loads when it is made; a record that
/// was never saved starts with its defaults, as the validator fits them to the rest of the save, and is saved at once.
/// A record is read by RecordReader: what reads of it is kept, a damaged value comes from the last good copy where that
/// holds it sound and otherwise keeps its default or its bound, and the validator mends what cannot be. A record so
/// mended keeps the rest of what it holds, with one warning that names each change; its text as it was is kept aside
/// (CommonHoldmark::KeepDamaged), and the mended record is saved at once, so that the mend holds. A record lost whole
/// (not stored where it should be, no JSON object, holding no member that it knows, or refused by the validator) comes
/// back from the last good copy, or where that lacks it starts again from a new player's, as the validator mends it to
/// fit the rest of the save; either is named in a warning and saved at once, so that the warning comes once, and
/// neither lets this start renew the copy.
///
/// `Saved` is a described struct. `Live` is the same struct, or a class whose default constructor makes a new player's
/// record and which has `explicit Live(const Saved&)` and `operator Saved() const`.
template <class Live, class Saved = Live>
class MainDataManager : public virtual IMainDataManager<Live>, public Lifetime {
public:
    /// As RecordReader has it. After a refusal it is asked about a new player's record
    /// (RecordRepairs::IsStartingAgain), so that what the rest of the save shows can still be mended in. It first runs
    /// inside the base's constructor, so it may capture the constructor's arguments but not `this`.
    using Validator = typename RecordReader<Saved>::Validator;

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

    /// Reads the given text, or else the stored one. A record lost whole comes back from the last good copy.
    void LoadData(const std::string& jsonData = "")
    {
        const std::string text = jsonData.empty() ? LoadJson() : jsonData;
        if (text.empty() && !IsExpected()) {
            if (!_localData) {
                RecordRepairs repairs = RecordRepairs::StartingAgain();
                _localData = MakeLive(StartAgain(repairs));
                if (!repairs.IsEmpty())
                    Log::Warning("The record {} is not stored, so it starts again from a new player's, but {}",
                                 _dataPrefName, repairs.Describe());
            }
            OnDataGenerated();
            SaveData();
            return;
        }
        std::string loss = "is not stored";
        if (!text.empty()) {
            try {
                Reading reading = Read(text, LoadLastGoodJson());
                _localData = std::move(reading.Record);
                if (!reading.Repairs.IsEmpty()) {
                    Note("is mended");
                    Log::Warning("The record {} keeps the rest of what it holds, but {}; its text as it was is kept "
                                 "under {}",
                                 _dataPrefName, reading.Repairs.Describe(),
                                 CommonHoldmark::KeepDamaged(_dataPrefName, text));
                    SaveData();
                }
                return;
            } catch (const std::exception& error) {
                loss = fmt::format("does not read ({})", error.what());
            }
        }
        Recover(text, loss);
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
    /// `localData` stands in for the defaults when nothing is stored. With a `store`, the record and its last good copy
    /// are the store's.
    /// What the load finds goes to the store's SaveReading, or for a record of its own, to `reading`, which is asked
    /// only by the load that the constructor makes.
    explicit MainDataManager(const RecordName& name, Validator validate = {}, std::unique_ptr<Live> localData = {},
                             bool loadDataAtStart = true, const IDataManager* store = nullptr,
                             SaveReading* reading = nullptr)
        : _dataPrefName(name.Key()), _reader(_dataPrefName, std::move(validate)), _localData(std::move(localData)),
          _store(store), _reading(reading)
    {
        if (loadDataAtStart)
            LoadData();
        _reading = nullptr;
    }

    /// Change it, then call SaveData.
    Live& LocalData() { return *_localData; }

    virtual void SaveJson(const std::string& json, bool /*isForce*/) { CommonHoldmark::SetString(_dataPrefName, json); }
    virtual std::string LoadJson() const { return CommonHoldmark::GetString(_dataPrefName); }

private:
    /// The record as the last good copy holds it, or an empty text.
    std::string LoadLastGoodJson() const
    {
        return _store ? _store->GetLastGoodValue(_dataPrefName) : CommonHoldmark::GetLastGoodString(_dataPrefName);
    }

    /// Tells the start's reading what became of the record.
    void Note(std::string_view what) const
    {
        if (SaveReading* const reading = _store ? _store->Reading() : _reading)
            reading->Note(fmt::format("the record {} {}", _dataPrefName, what));
    }

    /// Whether the record should be stored, so that its absence is a loss: the last good copy holds it, or the store
    /// held other records when the game started.
    bool IsExpected() const { return (_store && _store->HadRecordsAtStart()) || !LoadLastGoodJson().empty(); }

    static void OnDataGenerated() { Log::Info("OnDataGenerated"); }

    // A live record with observable values cannot be moved, so it is made in place.
    static std::unique_ptr<Live> MakeLive(const Saved& saved)
    {
        return std::unique_ptr<Live>(new Live(ConverterHolder<Saved, Live>::Converter(saved)));
    }

    struct Reading {
        std::unique_ptr<Live> Record;
        RecordRepairs Repairs;
    };

    /// Keeps what reads of a record's text, with what its damage took taken from the last good copy where the copy
    /// holds it sound (RecordReader), and mends what cannot be. Throws for a text of which no record reads, or that the
    /// validator refuses.
    Reading Read(const std::string& text, const std::string& copy) const
    {
        typename RecordReader<Saved>::Reading reading = _reader.Read(text, copy);
        if (reading.IsFromCopy)
            Note("takes what its damage took from the last good copy");
        return {MakeLive(reading.Record), std::move(reading.Repairs)};
    }

    /// For a record lost whole, why: it comes back from the last good copy if that holds it readable, and otherwise
    /// starts again from a new player's. Either way this start does not renew the copy.
    void Recover(const std::string& text, const std::string& loss)
    {
        Note(loss);
        const std::string kept = text.empty() ? ""
                                              : fmt::format("; its text as it was is kept under {}",
                                                            CommonHoldmark::KeepDamaged(_dataPrefName, text));
        if (const std::string copy = LoadLastGoodJson(); !copy.empty() && copy != text) {
            try {
                Reading reading = Read(copy, "");
                _localData = std::move(reading.Record);
                Log::Warning("The record {} {}, so it comes back from the last good copy{}{}", _dataPrefName, loss,
                             reading.Repairs.IsEmpty() ? "" : ", which " + reading.Repairs.Describe(), kept);
                return;
            } catch (const std::exception&) {
            }
        }
        RecordRepairs repairs = RecordRepairs::StartingAgain();
        _localData = MakeLive(StartAgain(repairs));
        Log::Warning(
            "The record {} {}, and the last good copy does not hold it readable, so it starts again from a new "
            "player's{}{}",
            _dataPrefName, loss, repairs.IsEmpty() ? "" : ", but " + repairs.Describe(), kept);
    }

    /// A new player's record, which the validator may still bring into line with the rest of the save. What leaves it
    /// as it was is no mend.
    Saved StartAgain(RecordRepairs& repairs) const
    {
        const Saved fresh = ConverterHolder<Live, Saved>::Converter(Live());
        if (!_reader.HasValidator())
            return fresh;
        try {
            Saved saved = fresh;
            _reader.Validate(saved, repairs);
            if (ToJson(saved) != ToJson(fresh))
                return saved;
        } catch (const std::exception&) {
        }
        repairs = RecordRepairs::StartingAgain();
        return fresh;
    }

    std::string _dataPrefName;
    RecordReader<Saved> _reader;
    std::unique_ptr<Live> _localData;
    const IDataManager* _store;
    SaveReading* _reading;
    SafeAction<> _onDataChanged;
};

} // namespace zembrolt
