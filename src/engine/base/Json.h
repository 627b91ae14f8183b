#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembrolt {

/// Where a JSON text comes from, which decides how forgiving its records are and what a fault throws.
enum class JsonOrigin {
    /// An asset: a missing or unknown member is a fault, and a fault is a ContentError.
    Content,
    /// A save or an answer from outside: missing members keep their defaults, unknown ones are ignored, and a fault
    /// is a FormatError.
    Data,
};

/// A forgiving reader of a list longer than this leaves out the entries that repeat earlier ones, and then every entry
/// after this many, which is more than any list of a save holds.
inline constexpr std::ptrdiff_t ForgivenListLength = 1'000;

/// What a forgiving reader of a record found besides what it kept. Paths are as JsonValue::Path writes them.
struct JsonSalvage {
    /// Phrases for the record's warning, such as "Level 1.5 became 0".
    std::vector<std::string> Mends;
    /// The lists and objects that were longer than ForgivenListLength and lost members or entries.
    std::vector<std::string> Cuts;
    /// JSON pointers (RFC 6901), such as "/Items/0/Level", to the members that a record always writes and that its
    /// text left out, outermost first. A member whose value the text's break cut is left out, so it is here too.
    std::vector<std::string> Missing;
    /// The members that the text holds but that are damaged: null, of another type, or beyond what the member can
    /// hold. Each has its JSON pointer and the index of its phrase among the Mends.
    struct DamagedMember {
        std::string Pointer;
        std::size_t Mend = 0;
    };
    std::vector<DamagedMember> Damaged;
    /// The lists that the text's break cut short, outermost first, by JSON pointer: what followed their first
    /// `Whole` entries is lost.
    struct BrokenList {
        std::string Pointer;
        std::size_t Whole = 0;
    };
    std::vector<BrokenList> Broken;
};

/// What of an object of texts reads, where the whole does not.
struct SalvagedTexts {
    /// The members that read whole, in their order, repeats and all.
    std::vector<std::pair<std::string, std::string>> Whole;
    /// The member whose text the break cuts, as far as it goes before the break.
    std::optional<std::pair<std::string, std::string>> Cut;
    /// Where the text breaks off, and why; empty for a text that reads whole.
    std::string Fault;
};

/// A read-only place in a JSON document, which it keeps alive. Asking for something that is not there throws an
/// error that names the source, the key and what was expected. Include Records.h to use As, Get and Read.
class JsonValue {
public:
    /// An empty object.
    JsonValue();
    JsonValue(nlohmann::ordered_json tree, std::string source, JsonOrigin origin);
    /// Linear in the text's length, however many members its objects hold. A NUL is a fault wherever it stands.
    static JsonValue Parse(std::string_view text, std::string source, JsonOrigin origin = JsonOrigin::Data);
    /// What is wrong with a text as JSON, as Parse would say it, or none for one that Parse reads; in linear time, and
    /// without building anything.
    static std::optional<std::string> FindFault(std::string_view text);
    /// The members of an object whose values are all texts, such as the preferences file, in their order, repeats and
    /// all, as Parse reads them, but without building a tree. None for any other text, and for one that Parse refuses.
    /// Linear in the text's length, whatever its texts hold.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ParseTexts(std::string_view text);
    /// The members of an object whose values are all texts, such as the preferences file, as far as they read: for a
    /// text cut short or scribbled on, those before the break, and the text that the break cuts as far as it goes (an
    /// escape or a character cut in half is left out of it). A NUL breaks the text off, as a scribble does, wherever
    /// it stands. For a text that reads whole, what ParseTexts reads. Linear in the text's length.
    static SalvagedTexts SalvageTexts(std::string_view text);
    /// Data whose readers keep what reads: a record's member that does not read keeps its value and an entry of a
    /// list that does not read is left out, each noted in the document's Salvage. Where the text breaks off, what
    /// came before is kept, except a number or a word (true, false, null) that the break touches, which may be only
    /// the start of what was there; a NUL breaks it off wherever it stands. A list keeps what LongList (in
    /// JsonSalvage.cpp) says, and an object its first ForgivenListLength members; either names its path in
    /// Salvage().Cuts.
    static JsonValue ParseForgiving(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    std::vector<JsonValue> Items() const;
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    /// The members of an object or the entries of an array; 0 for anything else.
    std::size_t Size() const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// In constant time for a large object.
    std::optional<JsonValue> Find(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;

    /// Any type with a ReadJson overload.
    template <class T>
    T As() const
    {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    /// A member that must be there.
    template <class T>
    T Get(std::string_view key) const
    {
        return (*this)[key].template As<T>();
    }

    /// A member that may be left out, in which case `value` keeps what it has.
    template <class T>
    void Read(std::string_view key, T& value) const
    {
        if (const std::optional<JsonValue> member = Find(key))
            ReadJson(*member, value);
    }

    /// Fails on any other member, which is most likely misspelt.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view expected) const;
    /// Outside content, an UnknownMemberError.
    [[noreturn]] void FailExpectingOneOf(std::span<const std::string_view> words) const;

    /// The name of the document, for messages.
    const std::string& Source() const;
    JsonOrigin Origin() const;
    /// Whether its readers keep what reads, and whether this is the whole document.
    bool IsForgiving() const;
    bool IsRoot() const;
    /// For a forgiving document's readers: notes a mend, such as "Level 1.5 became 0".
    void NoteMend(std::string mend) const;
    /// For a forgiving document's readers: notes that a member which a record always writes is left out here.
    void NoteMissing(std::string_view key) const;
    /// For a forgiving document's readers: notes a mend that stands in for this member, which is damaged.
    void NoteDamaged(std::string mend) const;
    /// For a forgiving document's readers: notes that this member is unknown to the record that holds it, and so is
    /// dropped. However many there are, they make one phrase.
    void NoteUnknown() const;
    /// How much a forgiving document's readers have noted as missing, damaged or unknown.
    struct Notes {
        std::size_t Missing = 0;
        std::size_t Damaged = 0;
        std::size_t Unknown = 0;
    };
    Notes NotesSoFar() const;
    /// For a reader that drops the value whole which it was reading: forgets what was noted as missing, damaged or
    /// unknown within it.
    void ForgetNotesSince(Notes notes) const;
    /// What a forgiving document's readers have noted so far; empty for any other. The unknown members become a
    /// phrase of the Mends here, and Missing is put outermost first.
    const JsonSalvage& Salvage() const;
    /// Where it lies, such as "Items[3].Level"; empty for the whole document.
    std::string Path() const;

    std::string Dump() const;
    const nlohmann::ordered_json& Tree() const { return *_node; }

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node);
    std::string DescribeFault(std::string_view expected) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _node;
};

/// Builds compact JSON text, members in the order written and numbers in their shortest exact form.
class JsonWriter {
public:
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    /// Room for a text of `size` bytes, so that a long one is not moved as it grows.
    void Reserve(std::size_t size) { _text.reserve(size); }
    const std::string& Text() const& { return _text; }
    std::string Text() && { return std::move(_text); }

private:
    void Separate();

    std::string _text;
};

} // namespace zembrolt
