#include "engine/base/JsonSalvage.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace zembrolt {

using detail::EscapePointerStep;
using detail::IndexedMembers;
using detail::JsonBreak;
using detail::JsonBreakCause;
using detail::JsonRead;
using detail::JsonReading;
using detail::JsonTextsStep;
using detail::MaxDepth;
using detail::Throw;

namespace {

/// What a list longer than ForgivenListLength keeps of what it is given: its first entry of each kind, and of those no
/// more than ForgivenListLength, so that a list padded with copies keeps what follows them. It is settled as each entry
/// is read, so that a list of a hundred thousand costs no more than reading it.
class LongList {
public:
    /// Keeps or drops the entry just added at the end of `list`, the others being settled already. Whether it stays,
    /// at the end.
    bool Settle(Json& list)
    {
        if (++_entries <= ForgivenListLength)
            return true;
        if (_entries == ForgivenListLength + 1) {
            Json::array_t kept;
            const std::size_t last = list.size() - 1;
            bool isLastKept = false;
            for (std::size_t at = 0; at <= last; ++at) {
                Json& entry = list[at];
                if (Admits(entry, kept)) {
                    kept.push_back(std::move(entry));
                    isLastKept = at == last;
                }
            }
            list = std::move(kept);
            return isLastKept;
        }
        if (!Admits(list.back(), list.get_ref<const Json::array_t&>(), true)) {
            list.erase(list.size() - 1);
            return false;
        }
        return true;
    }

    /// Once it holds ForgivenListLength entries, the rest of it is only counted.
    bool IsFull() const { return std::ssize(_kept) == ForgivenListLength; }
    void Cut() { ++_cut; }

    /// What went, as phrases that name the list at `path`, and its path among `cuts` if it lost what lay beyond
    /// ForgivenListLength.
    void Describe(const std::string& path, std::vector<std::string>& mends, std::vector<std::string>& cuts) const
    {
        if (_repeats > 0)
            mends.push_back(fmt::format("dropped the {} entries of {} that repeat earlier ones", _repeats, path));
        if (_cut > 0) {
            mends.push_back(
                fmt::format("dropped the {} entries of {} after the first {}", _cut, path, ForgivenListLength));
            cuts.push_back(path);
        }
    }

private:
    /// `isLast` for an entry that lies at the end of `kept` already.
    bool Admits(const Json& entry, const Json::array_t& kept, bool isLast = false)
    {
        const std::size_t hash = std::hash<Json>()(entry);
        const auto [first, last] = _kept.equal_range(hash);
        if (std::any_of(first, last, [&](const auto& earlier) { return kept[earlier.second] == entry; })) {
            ++_repeats;
            return false;
        }
        if (std::ssize(_kept) < ForgivenListLength) {
            _kept.emplace(hash, kept.size() - (isLast ? 1 : 0));
            return true;
        }
        ++_cut;
        return false;
    }

    std::ptrdiff_t _entries = 0;
    std::unordered_multimap<std::size_t, std::size_t> _kept;
    std::size_t _repeats = 0;
    std::size_t _cut = 0;
};

/// Hands the parser the characters of a text one by one, and tells how many it has taken, so that the reader knows
/// where a value ends.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** taken) : _at(at), _taken(taken) {}
    const char& operator*() const { return *_at; }
    CountingIterator& operator++()
    {
        *_taken = ++_at;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _taken;
};

/// Whether a character may follow a whole value that the break then follows: what lies between them is no part of the
/// value.
bool SeparatesValue(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == ',';
}

/// Takes what the parser reads of a text, as JsonReading says. Where the text stops being JSON, it stops, and what
/// came before is kept. For a tree: a value nested deeper than MaxDepth stands as null, every container still open is
/// closed, so a record cut short keeps what came before the cut, and a number or a word that the break touches, such
/// as the 1 of `"Wave":10` cut after the 1, may be only the start of what was there, so it is left out. A forgiving
/// reading keeps a list longer than ForgivenListLength as LongList says, and an object's first ForgivenListLength
/// members: the members that follow are counted, not built, save those that repeat a key it holds, of which the later
/// one wins, as it does in every reading.
class SalvagingReader {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    SalvagingReader(std::string_view text, JsonReading reading)
        : _text(text.substr(0, text.find('\0'))), _hasNul(_text.size() < text.size()), _reading(reading),
          _taken(text.data())
    {
    }

    JsonRead Read() &&
    {
        const bool isWhole = Json::sax_parse(CountingIterator(_text.data(), &_taken),
                                             CountingIterator(_text.data() + _text.size(), &_taken), this);
        if (isWhole && _hasNul)
            Break({JsonBreakCause::Nul, _text.size(), _text.size() + 1, ""});
        while (!_open.empty()) {
            Describe();
            _open.pop_back();
        }
        if (_reading == JsonReading::Forgiving)
            GatherMends();
        return std::move(_read);
    }

    bool null() { return PutWord(nullptr, false); }
    bool boolean(bool value) { return PutWord(value, false); }
    bool number_integer(number_integer_t value) { return PutWord(value, true); }
    bool number_unsigned(number_unsigned_t value) { return PutWord(value, true); }
    bool number_float(number_float_t value, const string_t& /*text*/) { return PutWord(value, true); }
    bool string(string_t& value) { return _reading == JsonReading::Texts ? PutText(value) : Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*count*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*count*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key)
    {
        _lastWord.reset();
        if (_reading == JsonReading::Texts)
            Step(JsonTextsStep::Key, std::move(key));
        else if (_skippedDepth == 0)
            _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& error)
    {
        const std::string_view message = error.what();
        const bool isEnd = position > _text.size();
        const JsonBreakCause cause = isEnd && _hasNul                                  ? JsonBreakCause::Nul
                                     : isEnd                                           ? JsonBreakCause::End
                                     : message.find("invalid string:") != message.npos ? JsonBreakCause::InText
                                                                                       : JsonBreakCause::Syntax;
        Break({cause, isEnd ? _text.size() : std::max<std::size_t>(position, 1) - 1, position, std::string(message)});
        return false;
    }

private:
    /// A container being read, and its place in its own: its key in an object, or its index in a list.
    struct Container {
        Json* Node;
        std::string Key;
        std::size_t Index = 0;
        LongList List;
        /// For an object: where each key lies among its members, once it has IndexedMembers of them.
        std::unordered_map<std::string, std::size_t> Keys;
        /// For an object: the members after the first ForgivenListLength, counted and not built.
        std::size_t CutMembers = 0;

        std::optional<std::size_t> FindKey(const std::string& key) const
        {
            const auto& members = Node->get_ref<const Json::object_t&>();
            if (members.size() < IndexedMembers) {
                for (std::size_t at = 0; at < members.size(); ++at) {
                    if (members.begin()[at].first == key)
                        return at;
                }
                return std::nullopt;
            }
            const auto found = Keys.find(key);
            return found == Keys.end() ? std::nullopt : std::optional(found->second);
        }

        void IndexLast()
        {
            const auto& members = Node->get_ref<const Json::object_t&>();
            if (members.size() == IndexedMembers) {
                for (std::size_t at = 0; at < members.size(); ++at)
                    Keys.emplace(members.begin()[at].first, at);
            } else if (members.size() > IndexedMembers) {
                Keys.emplace(members.back().first, members.size() - 1);
            }
        }
    };

    /// The last value placed, if it was a number or a word (true, false, null) and nothing has been read since.
    struct Word {
        /// How many characters the parser had taken when it was given the word.
        std::size_t Taken = 0;
        bool IsNumber = false;
        /// Where it went: its container's node (none for the root) and its place there.
        Json* Parent = nullptr;
        bool IsNewMember = false;
        std::string Path;
    };

    std::size_t Taken() const { return static_cast<std::size_t>(_taken - _text.data()); }

    /// For an object of texts: what it has taken last, where it ends, and the key if it is one.
    void Step(JsonTextsStep step, std::string key = {})
    {
        _read.Last = step;
        _read.LastEnd = Taken();
        if (step == JsonTextsStep::Key)
            _read.LastKey = std::move(key);
    }

    /// For an object of texts: a member's text, or a whole that is no object.
    bool PutText(string_t& value)
    {
        if (!_isInTexts)
            return Refuse();
        _read.Texts.emplace_back(std::move(_read.LastKey), std::move(value));
        Step(JsonTextsStep::Text);
        return true;
    }

    /// For an object of texts: what is no text stops the reading there.
    bool Refuse()
    {
        _read.Break = JsonBreak{JsonBreakCause::NoText, Taken(), 0, ""};
        return false;
    }

    bool PutWord(Json value, bool isNumber)
    {
        _lastWord.reset();
        if (_reading == JsonReading::Texts)
            return Refuse();
        if (_skippedDepth > 0 || IsCut())
            return true;
        if (_reading == JsonReading::Strict) {
            Place(std::move(value));
            return true;
        }
        Word word{Taken(), isNumber};
        if (!_open.empty()) {
            Container& container = _open.back();
            word.Parent = container.Node;
            if (container.Node->is_object()) {
                word.IsNewMember = !container.FindKey(_key);
                word.Path = PathOfLast() + (_open.size() > 1 ? "." : "") + _key;
            } else {
                word.Path = PathOfLast() + fmt::format("[{}]", container.Node->size());
            }
        }
        Place(std::move(value));
        if (Settle())
            _lastWord = std::move(word);
        return true;
    }

    bool Put(Json value)
    {
        _lastWord.reset();
        if (_reading == JsonReading::Texts)
            return Refuse();
        if (_skippedDepth == 0 && !IsCut()) {
            Place(std::move(value));
            Settle();
        }
        return true;
    }

    bool Open(Json container)
    {
        _lastWord.reset();
        if (_reading == JsonReading::Texts)
            return OpenTexts(container.is_object());
        if (_skippedDepth > 0 || IsCut()) {
            ++_skippedDepth;
            return true;
        }
        if (_reading == JsonReading::Forgiving && std::ssize(_open) == MaxDepth) {
            _skippedDepth = 1;
            const std::string key = _open.back().Node->is_object() ? _key : "";
            _read.Salvage.Mends.push_back(
                fmt::format("{}, nested more than {} deep, became null", key.empty() ? "an entry" : key, MaxDepth));
            Place(nullptr);
            Settle();
            return true;
        }
        const bool isMember = !_open.empty() && _open.back().Node->is_object();
        const std::size_t index = _open.empty() ? 0 : _open.back().Node->size();
        Json& node = Place(std::move(container));
        _open.push_back({&node, isMember ? _key : std::string(), index, {}, {}, 0});
        return true;
    }

    /// For an object of texts: only the whole may be an object.
    bool OpenTexts(bool isObject)
    {
        if (_isInTexts || _read.Last != JsonTextsStep::None || !isObject)
            return Refuse();
        _isInTexts = true;
        Step(JsonTextsStep::Open);
        return true;
    }

    bool Close()
    {
        _lastWord.reset();
        if (_reading == JsonReading::Texts) {
            _isInTexts = false;
            Step(JsonTextsStep::Close);
            return true;
        }
        if (_skippedDepth > 0) {
            --_skippedDepth;
            return true;
        }
        Describe();
        _open.pop_back();
        Settle();
        return true;
    }

    /// Once a container is closed, or left open by the break: what it lost.
    void Describe()
    {
        const Container& container = _open.back();
        const std::string path = PathOfLast();
        container.List.Describe(path, _cutPhrases, _read.Salvage.Cuts);
        if (container.CutMembers > 0) {
            _cutPhrases.push_back(fmt::format("dropped the {} members of {} after the first {}", container.CutMembers,
                                              path.empty() ? "the whole" : path, ForgivenListLength));
            _read.Salvage.Cuts.push_back(path);
        }
    }

    /// Whether the value that begins is left out, since its list or object is full: it is counted, and nothing of it
    /// is built.
    bool IsCut()
    {
        if (_open.empty() || _reading != JsonReading::Forgiving)
            return false;
        Container& container = _open.back();
        if (container.Node->is_array()) {
            if (!container.List.IsFull())
                return false;
            container.List.Cut();
            return true;
        }
        if (std::ssize(*container.Node) < ForgivenListLength || container.FindKey(_key))
            return false;
        ++container.CutMembers;
        return true;
    }

    void Break(JsonBreak stop)
    {
        if (_reading == JsonReading::Forgiving) {
            // Without the library's name for the fault and the place, which the byte gives.
            std::string_view reason = stop.Message;
            for (const std::string_view end : {"] ", ": "}) {
                if (const std::size_t at = reason.find(end); at != std::string_view::npos)
                    reason.remove_prefix(at + end.size());
            }
            _read.Fault = stop.Cause == JsonBreakCause::Nul
                              ? detail::DescribeBreak(stop.At, "a NUL")
                              : detail::DescribeBreak(stop.Position, fmt::format("{:.100}", reason));
            DropWordThatTheBreakTouches();
            NoteBrokenLists();
        }
        _read.Break = std::move(stop);
    }

    /// The lists open at the break, each with the entries that it holds whole: an entry still open was cut.
    void NoteBrokenLists()
    {
        if (_skippedDepth > 0)
            return;
        std::string pointer;
        for (std::size_t at = 0; at < _open.size(); ++at) {
            if (at > 0)
                pointer += "/" + (_open[at - 1].Node->is_array() ? std::to_string(_open[at].Index)
                                                                 : EscapePointerStep(_open[at].Key));
            if (_open[at].Node->is_array() && !_open[at].List.IsFull())
                _read.Salvage.Broken.push_back({pointer, _open[at].Node->size() - (at + 1 < _open.size() ? 1 : 0)});
        }
    }

    /// As JsonValue::Path writes it.
    std::string PathOfLast() const
    {
        std::string path;
        for (std::size_t at = 1; at < _open.size(); ++at) {
            if (_open[at - 1].Node->is_array())
                path += fmt::format("[{}]", _open[at].Index);
            else
                path += (path.empty() ? "" : ".") + _open[at].Key;
        }
        return path;
    }

    /// Once an entry of a list is read whole: whether it stays.
    bool Settle()
    {
        if (_reading == JsonReading::Forgiving && !_open.empty() && _open.back().Node->is_array())
            return _open.back().List.Settle(*_open.back().Node);
        return true;
    }

    Json& Place(Json value)
    {
        if (_open.empty()) {
            _read.HasRoot = true;
            _read.Root = std::move(value);
            return _read.Root;
        }
        Container& container = _open.back();
        Json& parent = *container.Node;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        auto& members = parent.get_ref<Json::object_t&>();
        if (const std::optional<std::size_t> at = container.FindKey(_key))
            return members.begin()[*at].second = std::move(value);
        // The vector's own, since the object's would look for the key again.
        members.Container::emplace_back(_key, std::move(value));
        container.IndexLast();
        return members.back().second;
    }

    void DropWordThatTheBreakTouches()
    {
        if (!_lastWord)
            return;
        const Word& word = *_lastWord;
        // A number is given once the parser has read the character after it, if there is one.
        std::optional<char> after;
        if (word.IsNumber) {
            if (word.Taken > 0 && (_text[word.Taken - 1] < '0' || _text[word.Taken - 1] > '9'))
                after = _text[word.Taken - 1];
        } else if (word.Taken < _text.size()) {
            after = _text[word.Taken];
        }
        if (after && SeparatesValue(*after))
            return;
        if (!word.Parent) {
            _dropped = fmt::format("dropped {}, which the break touches", _read.Root.dump());
            _read.HasRoot = false;
            _read.Root = nullptr;
            return;
        }
        _dropped = fmt::format("dropped {} {}, which the break may have cut short", word.Path, TakeLast(*word.Parent));
    }

    /// Takes out the last value placed in `parent`, which the break touches, and gives it as JSON text.
    std::string TakeLast(Json& parent)
    {
        std::string value;
        if (parent.is_array()) {
            value = parent.back().dump();
            parent.erase(parent.size() - 1);
            return value;
        }
        auto& members = parent.get_ref<Json::object_t&>();
        if (_lastWord->IsNewMember) {
            value = members.back().second.dump();
            members.pop_back();
        } else {
            value = parent[_key].dump();
            members.erase(_key);
        }
        return value;
    }

    /// The forgiving reading's phrases, in the order of the record's warning.
    void GatherMends()
    {
        std::vector<std::string>& mends = _read.Salvage.Mends;
        std::ranges::move(_cutPhrases, std::back_inserter(mends));
        if (!_read.Fault.empty())
            mends.push_back(_read.Fault);
        if (!_dropped.empty())
            mends.push_back(_dropped);
    }

    /// As far as the first NUL.
    std::string_view _text;
    bool _hasNul;
    JsonReading _reading;
    const char* _taken;
    JsonRead _read;
    std::vector<Container> _open;
    std::vector<std::string> _cutPhrases;
    std::string _key;
    int _skippedDepth = 0;
    std::optional<Word> _lastWord;
    std::string _dropped;
    /// For an object of texts: whether its members are being read.
    bool _isInTexts = false;
};

} // namespace

namespace detail {

JsonRead ReadJsonText(std::string_view text, JsonReading reading)
{
    return SalvagingReader(text, reading).Read();
}

std::string DescribeBreak(std::size_t at, std::string_view reason)
{
    return fmt::format("the text breaks off at byte {} ({}), and what followed is lost", at, reason);
}

} // namespace detail

JsonValue JsonValue::ParseForgiving(std::string_view text, std::string source)
{
    JsonRead read = detail::ReadJsonText(text, JsonReading::Forgiving);
    if (!read.HasRoot)
        Throw(JsonOrigin::Data, fmt::format("{}: {}", source, read.Fault));
    auto document = std::make_shared<Document>(Document{std::move(read.Root), std::move(source), JsonOrigin::Data});
    document->IsForgiving = true;
    document->Salvage = std::move(read.Salvage);
    const Json& root = document->Root;
    return {std::move(document), root};
}

} // namespace zembrolt
