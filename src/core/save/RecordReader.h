#pragma once

// Where a saved record's text is judged. Its reader keeps what reads, and its validator mends what cannot be; each
// notes in the record's RecordRepairs what it changed, and where a value was damaged (left out, null, of another type,
// no number, beyond what can be, or cut) it names the place. A list that the game never writes empty is damaged where
// it is empty (SavedLists). Where the text is damaged, or holds a list that the game only ever adds to, the last good
// copy is read and validated the same way. It gives each damaged place the value that it holds there, unless it finds
// that place damaged too; it gives back the entries that it keeps and the text does not of each list that the game only
// adds to, and what followed where a break cut a list. The text so mended is read and validated once more, so that the
// record stays true to itself, and the data manager (MainDataManager) receives a record that is whole.

#include "core/save/RecordRepairs.h"
#include "core/save/SavedLists.h"

#include <functional>
#include <set>

namespace zembrolt {

/// What the last good copy gave a damaged text.
struct CopyTaking {
    /// The text with what came from the copy, to be read again; an empty text where nothing came.
    std::string Text;
    /// For each change of the text's repairs that stands in for a damaged value which came from the copy, what it
    /// becomes; none for the others.
    std::vector<std::optional<std::string>> Given;
    /// A phrase for each list to which the copy gave entries.
    std::vector<std::string> Lists;
};

/// A record's text as RecordReader judges it: read forgivingly, with the changes that the reader and the validator
/// made, and the record that they leave, as JSON text.
struct JudgedText {
    const JsonValue& Json;
    const RecordRepairs& Repairs;
    std::string Kept;
};

/// Takes from the copy what the damage that the text's repairs name took from it, where the copy holds it sound: the
/// copy's value at the place of each damaged value, the entries that followed the whole ones of each list that the
/// text's break cut short, and the entries that the copy keeps and the text's reading does not of each list that the
/// game only adds to. A place that the copy's own repairs find damaged gives nothing. A list entry on the way is the
/// same place where it has the same key (SavedLists), or, in a list without one, where it has the same index and the
/// same first member, which is the entry's kind.
CopyTaking TakeFromCopy(const JudgedText& text, const JudgedText& copy, const SavedLists& lists);

/// The changes to name once the copy has given what it could: those of the text's reading (the first `read` of
/// `first`), each of a damaged value that came from the copy saying so, what the lists got back, and then those of the
/// reading of the text so mended (`again`), each once. The validator's changes to the text as it was are no longer
/// true, save where they stand in for a value that came from the copy.
RecordRepairs ChangesOnceTaken(const RecordRepairs& first, std::size_t read, const CopyTaking& taking,
                               const RecordRepairs& again);

/// Notes as damage each list of `lists` that the game never writes empty, that `text` holds and that `read`, the record
/// as the text reads, holds empty: the text emptied it, or none of its entries reads. One that the text leaves out is
/// noted as left out already.
void NoteEmptiedLists(const JsonValue& text, const JsonValue& read, const SavedLists& lists, RecordRepairs& repairs);

/// Reads the text of a record whose save format is `Saved`, a described struct, and mends it as the header says.
template <class Saved>
class RecordReader {
public:
    /// Mends a record which reads but holds what cannot be, noting each change, and where it stands in for a damaged
    /// value, its place; or refuses it by RecordMustHold or any other exception where nothing sensible would be left.
    /// Members that do not read have their defaults, and entries that do not read are gone, before it is asked.
    using Validator = std::function<void(Saved&, RecordRepairs&)>;

    struct Reading {
        Saved Record;
        RecordRepairs Repairs;
        /// Whether anything came from the last good copy.
        bool IsFromCopy = false;
    };

    RecordReader(std::string name, Validator validate) : _name(std::move(name)), _validate(std::move(validate)) {}

    /// Keeps what reads of `text`, with what its damage took taken from `copy`, the same record in the last good copy
    /// (or an empty text), and mends what cannot be. Throws for a text of which no record reads, or that the
    /// validator refuses.
    Reading Read(std::string_view text, std::string_view copy) const
    {
        Judgement first = Judge(text);
        const SavedLists lists = SavedListsOf(static_cast<const Saved*>(nullptr));
        if (copy.empty() || copy == text || (!first.Repairs.IsDamaged() && lists.AddedOnly.empty()))
            return {std::move(first.Record), std::move(first.Repairs)};
        const std::optional<Judgement> donor = TryJudge(copy);
        CopyTaking taking = donor ? TakeFromCopy({first.Json, first.Repairs, ToJson(first.Record)},
                                                 {donor->Json, donor->Repairs, ToJson(donor->Record)}, lists)
                                  : CopyTaking();
        std::optional<Judgement> again = taking.Text.empty() ? std::nullopt : TryJudge(taking.Text);
        if (!again)
            return {std::move(first.Record), std::move(first.Repairs)};
        RecordRepairs repairs = ChangesOnceTaken(first.Repairs, first.Read, taking, again->Repairs);
        return {std::move(again->Record), std::move(repairs), true};
    }

    void Validate(Saved& saved, RecordRepairs& repairs) const
    {
        if (_validate)
            _validate(saved, repairs);
    }
    bool HasValidator() const { return static_cast<bool>(_validate); }

private:
    /// One reading of a text, with what its reader and its validator changed.
    struct Judgement {
        JsonValue Json;
        Saved Record;
        RecordRepairs Repairs;
        /// How many of the changes its reader made, before its validator.
        std::size_t Read = 0;
    };

    Judgement Judge(std::string_view text) const
    {
        JsonValue json = JsonValue::ParseForgiving(text, _name);
        Saved saved = json.template As<Saved>();
        RecordRepairs repairs(json.Salvage());
        NoteEmptiedLists(json, JsonValue::Parse(ToJson(saved), _name), SavedListsOf(static_cast<const Saved*>(nullptr)),
                         repairs);
        const std::size_t read = repairs.Changes().size();
        Validate(saved, repairs);
        return {std::move(json), std::move(saved), std::move(repairs), read};
    }

    /// None for a text of which no record reads, or that the validator refuses.
    std::optional<Judgement> TryJudge(std::string_view text) const
    {
        try {
            return Judge(text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::string _name;
    Validator _validate;
};

} // namespace zembrolt
