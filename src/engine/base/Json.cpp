#include "engine/base/Json.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace zembrolt {

using Json = nlohmann::ordered_json;

struct JsonValue::Document {
    /// Where each node lies: its parent and its key, or its index in an array.
    struct Place {
        const Json* Parent = nullptr;
        const std::string* Key = nullptr;
        std::size_t Index = 0;
    };

    Json Root;
    std::string Source;
    JsonOrigin Origin;
    bool IsForgiving = false;
    /// What the readers of a forgiving document note as they go, which the document owns.
    mutable JsonSalvage Salvage;
    /// Made at the first fault, so that each fault costs its depth and not a search of the whole document.
    mutable std::unordered_map<const Json*, Place> Places;
    /// The members of a large object by key, made at the first search of it.
    mutable std::unordered_map<const Json*, std::unordered_map<std::string_view, const Json*>> Indexes;
    /// The members that readers found unknown, which make one phrase of the Mends once asked for.
    mutable std::vector<const Json*> Unknown;

    void MapPlaces() const;
    std::vector<const Place*> StepsTo(const Json& node) const;
    std::string PathOf(const Json& node) const;
    std::string PointerOf(const Json& node) const;
    const Json* FindMember(const Json& object, std::string_view key) const;
};

namespace {

// Copying, printing and searching a tree all recurse, so a hostile text must not be able to choose the depth.
constexpr int MaxDepth = 64;

/// Objects of this many members or more find a key by an index.
constexpr std::size_t IndexedMembers = 16;

/// A key as a step of a JSON pointer (RFC 6901).
std::string EscapePointerStep(std::string_view key)
{
    std::string step;
    for (const char character : key) {
        if (character == '~')
            step += "~0";
        else if (character == '/')
            step += "~1";
        else
            step += character;
    }
    return step;
}

[[noreturn]] void Throw(JsonOrigin origin, const std::string& message)
{
    if (origin == JsonOrigin::Content)
        throw ContentError(message);
    throw FormatError(message);
}

/// Looks at brackets outside texts alone, which is enough for a text that parses. The parser's own callback could say
/// the same, but it costs as much again for each object in an array as the array holds.
bool IsNestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (isInText) {
            if (character == '\\')
                ++at;
            else if (character == '"')
                isInText = false;
        } else if (character == '"') {
            isInText = true;
        } else if (character == '[' || character == '{') {
            if (++depth > MaxDepth)
                return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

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

/// A character that stands for itself in a JSON text of ASCII.
bool IsPlainAscii(char character)
{
    const auto code = static_cast<unsigned char>(character);
    return code >= 0x20 && code < 0x80 && code != '"' && code != '\\';
}

/// Hands the parser the characters of a text one by one, and tells how many it has taken, so that the builder knows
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

/// Builds a tree from as much of a text as reads: a value nested deeper than MaxDepth stands as null, and where the
/// text stops being JSON, every container still open is closed, so a record cut short keeps what came before the cut.
/// A number or a word that the break touches, such as the 1 of `"Wave":10` cut after the 1, may be only the start of
/// what was there, so it is left out. A list longer than ForgivenListLength is kept as LongList says; an object keeps
/// its first ForgivenListLength members, and the members that follow are counted, not built, save those that repeat a
/// key it holds, of which the later one wins.
class SalvagingBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit SalvagingBuilder(std::string_view text) : _text(text), _taken(text.data()) {}

    /// What the parser reads, which tells the builder how far it has read.
    CountingIterator Begin() { return {_text.data(), &_taken}; }
    CountingIterator End() { return {_text.data() + _text.size(), &_taken}; }

    bool null() { return PutWord(nullptr, false); }
    bool boolean(bool value) { return PutWord(value, false); }
    bool number_integer(number_integer_t value) { return PutWord(value, true); }
    bool number_unsigned(number_unsigned_t value) { return PutWord(value, true); }
    bool number_float(number_float_t value, const string_t& /*text*/) { return PutWord(value, true); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*count*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*count*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key)
    {
        _lastWord.reset();
        if (_skippedDepth == 0)
            _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& error)
    {
        // Without the library's name for the fault and the place, which the byte gives.
        std::string_view reason = error.what();
        for (const std::string_view end : {"] ", ": "}) {
            if (const std::size_t at = reason.find(end); at != std::string_view::npos)
                reason.remove_prefix(at + end.size());
        }
        _fault = fmt::format("the text breaks off at byte {} ({:.100}), and what followed is lost", position, reason);
        DropWordThatTheBreakTouches();
        NoteBrokenLists();
        return false;
    }

    /// Once the parser is done: the containers that the break left open are described as if closed.
    void Finish()
    {
        while (!_open.empty()) {
            Describe();
            _open.pop_back();
        }
    }

    Json& Root() { return _root; }
    bool HasRoot() const { return _hasRoot; }
    const std::string& Fault() const { return _fault; }
    const std::string& Dropped() const { return _dropped; }
    std::vector<std::string> TakeTooDeep() { return std::move(_tooDeep); }
    std::vector<std::string> TakeCutPhrases() { return std::move(_cutPhrases); }
    std::vector<std::string> TakeCuts() { return std::move(_cuts); }
    std::vector<JsonSalvage::BrokenList> TakeBroken() { return std::move(_broken); }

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

    bool PutWord(Json value, bool isNumber)
    {
        _lastWord.reset();
        if (_skippedDepth > 0 || IsCut())
            return true;
        Word word{static_cast<std::size_t>(_taken - _text.data()), isNumber};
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
        if (_skippedDepth == 0 && !IsCut()) {
            Place(std::move(value));
            Settle();
        }
        return true;
    }

    bool Open(Json container)
    {
        _lastWord.reset();
        if (_skippedDepth > 0 || IsCut()) {
            ++_skippedDepth;
            return true;
        }
        if (std::ssize(_open) == MaxDepth) {
            _skippedDepth = 1;
            _tooDeep.push_back(_open.back().Node->is_object() ? _key : "");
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

    bool Close()
    {
        _lastWord.reset();
        if (_skippedDepth > 0) {
            --_skippedDepth;
            return true;
        }
        Describe();
        _open.pop_back();
        Settle();
        return true;
    }

    void Describe()
    {
        const Container& container = _open.back();
        const std::string path = PathOfLast();
        container.List.Describe(path, _cutPhrases, _cuts);
        if (container.CutMembers > 0) {
            _cutPhrases.push_back(fmt::format("dropped the {} members of {} after the first {}", container.CutMembers,
                                              path.empty() ? "the whole" : path, ForgivenListLength));
            _cuts.push_back(path);
        }
    }

    /// Whether the value that begins is left out, since its list or object is full: it is counted, and nothing of it
    /// is built.
    bool IsCut()
    {
        if (_open.empty())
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
                _broken.push_back({pointer, _open[at].Node->size() - (at + 1 < _open.size() ? 1 : 0)});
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
        if (!_open.empty() && _open.back().Node->is_array())
            return _open.back().List.Settle(*_open.back().Node);
        return true;
    }

    Json& Place(Json value)
    {
        if (_open.empty()) {
            _hasRoot = true;
            _root = std::move(value);
            return _root;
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
            _dropped = fmt::format("dropped {}, which the break touches", _root.dump());
            _hasRoot = false;
            _root = nullptr;
            return;
        }
        Json& parent = *word.Parent;
        std::string value;
        if (parent.is_array()) {
            value = parent.back().dump();
            parent.erase(parent.size() - 1);
        } else {
            auto& members = parent.get_ref<Json::object_t&>();
            if (word.IsNewMember) {
                value = members.back().second.dump();
                members.pop_back();
            } else {
                value = parent[_key].dump();
                members.erase(_key);
            }
        }
        _dropped = fmt::format("dropped {} {}, which the break may have cut short", word.Path, value);
    }

    std::string_view _text;
    const char* _taken;
    Json _root;
    bool _hasRoot = false;
    std::vector<Container> _open;
    std::vector<JsonSalvage::BrokenList> _broken;
    std::vector<std::string> _cutPhrases;
    std::vector<std::string> _cuts;
    std::string _key;
    int _skippedDepth = 0;
    std::vector<std::string> _tooDeep;
    std::string _fault;
    std::optional<Word> _lastWord;
    std::string _dropped;
};

} // namespace

void JsonValue::Document::MapPlaces() const
{
    if (!Places.empty() || !Root.is_structured())
        return;
    // By a list of nodes still to visit rather than by recursion, as the depth is limited only when parsing.
    std::vector<const Json*> waiting{&Root};
    while (!waiting.empty()) {
        const Json& node = *waiting.back();
        waiting.pop_back();
        if (node.is_object()) {
            for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
                Places[&value] = {&node, &key};
                waiting.push_back(&value);
            }
        } else if (node.is_array()) {
            for (std::size_t index = 0; index < node.size(); ++index) {
                Places[&node[index]] = {&node, nullptr, index};
                waiting.push_back(&node[index]);
            }
        }
    }
}

/// From the root, outermost first; none for a node that is not in the document.
std::vector<const JsonValue::Document::Place*> JsonValue::Document::StepsTo(const Json& node) const
{
    MapPlaces();
    std::vector<const Place*> steps;
    for (const Json* at = &node; at != &Root;) {
        const auto place = Places.find(at);
        if (place == Places.end())
            return {};
        steps.push_back(&place->second);
        at = place->second.Parent;
    }
    std::ranges::reverse(steps);
    return steps;
}

std::string JsonValue::Document::PathOf(const Json& node) const
{
    std::string path;
    for (const Place* step : StepsTo(node))
        path += step->Key ? "." + *step->Key : fmt::format("[{}]", step->Index);
    if (path.starts_with('.'))
        path.erase(0, 1);
    return path;
}

std::string JsonValue::Document::PointerOf(const Json& node) const
{
    std::string pointer;
    for (const Place* step : StepsTo(node))
        pointer += "/" + (step->Key ? EscapePointerStep(*step->Key) : std::to_string(step->Index));
    return pointer;
}

const Json* JsonValue::Document::FindMember(const Json& object, std::string_view key) const
{
    const auto& members = object.get_ref<const Json::object_t&>();
    if (members.size() < IndexedMembers) {
        for (const auto& [name, value] : members) {
            if (name == key)
                return &value;
        }
        return nullptr;
    }
    auto [index, isNew] = Indexes.try_emplace(&object);
    if (isNew) {
        index->second.reserve(members.size());
        for (const auto& [name, value] : members)
            index->second.emplace(name, &value);
    }
    const auto found = index->second.find(key);
    return found == index->second.end() ? nullptr : found->second;
}

JsonValue::JsonValue() : JsonValue(Json::object(), "", JsonOrigin::Content) {}

JsonValue::JsonValue(Json tree, std::string source, JsonOrigin origin)
    : _document(std::make_shared<const Document>(Document{std::move(tree), std::move(source), origin})),
      _node(&_document->Root)
{
}

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& node)
    : _document(std::move(document)), _node(&node)
{
}

JsonValue JsonValue::Parse(std::string_view text, std::string source, JsonOrigin origin)
{
    if (IsNestedTooDeep(text))
        Throw(origin, fmt::format("{}: nested more than {} deep", source, MaxDepth));
    try {
        Json tree = Json::parse(text);
        return {std::move(tree), std::move(source), origin};
    } catch (const Json::exception& error) {
        Throw(origin, fmt::format("{}: {:.200}", source, error.what()));
    }
}

std::optional<std::string> JsonValue::FindFault(std::string_view text)
{
    if (IsNestedTooDeep(text))
        return fmt::format("nested more than {} deep", MaxDepth);
    // Reads and builds nothing, and remembers the parser's word for the first fault.
    struct FaultFinder : nlohmann::json_sax<Json> {
        bool null() override { return true; }
        bool boolean(bool /*value*/) override { return true; }
        bool number_integer(number_integer_t /*value*/) override { return true; }
        bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
        bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
        bool string(string_t& /*value*/) override { return true; }
        bool binary(binary_t& /*value*/) override { return true; }
        bool start_object(std::size_t /*count*/) override { return true; }
        bool key(string_t& /*key*/) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t /*count*/) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                         const nlohmann::detail::exception& error) override
        {
            Fault = fmt::format("{:.200}", error.what());
            return false;
        }
        std::optional<std::string> Fault;
    } finder;
    Json::sax_parse(text, &finder);
    return finder.Fault;
}

namespace {

/// Reads an object of texts one character at a time, for ParseTexts and SalvageTexts. `isPlainOnly` leaves an escape of
/// a code point and a byte beyond ASCII to the parser, as a fault.
class TextsSalvager {
public:
    TextsSalvager(std::string_view text, bool isPlainOnly) : _text(text), _isPlainOnly(isPlainOnly) {}

    SalvagedTexts Read()
    {
        SalvagedTexts texts;
        if (!Take('{')) {
            texts.Fault = Describe(_text.empty() ? "the text is empty" : "it is no object");
            return texts;
        }
        if (!Take('}')) {
            for (;;) {
                std::string key;
                std::string value;
                if (!ReadText(key))
                    break;
                if (!Take(':')) {
                    _fault = _at == _text.size() ? "" : "a colon was expected";
                    break;
                }
                SkipSpace();
                if (_at < _text.size() && _text[_at] != '"') {
                    _fault = "a value that is no text";
                    break;
                }
                const bool isBegun = _at < _text.size();
                if (!ReadText(value)) {
                    if (isBegun)
                        texts.Cut.emplace(std::move(key), std::move(value));
                    break;
                }
                texts.Whole.emplace_back(std::move(key), std::move(value));
                if (Take(','))
                    continue;
                if (!Take('}'))
                    _fault = _at == _text.size() ? "" : "a comma or the end of the object was expected";
                break;
            }
        }
        if (_fault.empty() && _isClosed) {
            SkipSpace();
            if (_at < _text.size())
                _fault = "something follows the object";
        }
        if (!_fault.empty() || !_isClosed)
            texts.Fault = Describe(_fault.empty() ? "it ends" : _fault);
        return texts;
    }

private:
    std::string Describe(std::string_view reason) const
    {
        return fmt::format("the text breaks off at byte {} ({}), and what followed is lost", _at, reason);
    }

    void SkipSpace()
    {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    bool Take(char expected)
    {
        SkipSpace();
        if (_at == _text.size() || _text[_at] != expected)
            return false;
        ++_at;
        if (expected == '}')
            _isClosed = true;
        return true;
    }

    /// Four hexadecimal digits at `at`, if they are there.
    std::optional<unsigned> Hex(std::size_t at) const
    {
        if (at + 4 > _text.size())
            return std::nullopt;
        unsigned code = 0;
        for (std::size_t digit = at; digit < at + 4; ++digit) {
            const char character = _text[digit];
            code <<= 4;
            if (character >= '0' && character <= '9')
                code |= static_cast<unsigned>(character - '0');
            else if (character >= 'a' && character <= 'f')
                code |= static_cast<unsigned>(character - 'a' + 10);
            else if (character >= 'A' && character <= 'F')
                code |= static_cast<unsigned>(character - 'A' + 10);
            else
                return std::nullopt;
        }
        return code;
    }

    static void AppendUtf8(std::string& text, unsigned code)
    {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// An escape at `_at`, its backslash; false where it is cut or wrong, which sets the fault.
    bool ReadEscape(std::string& value)
    {
        if (_at + 1 == _text.size()) {
            _fault = "";
            return false;
        }
        const char character = _text[_at + 1];
        constexpr std::string_view plain = "\"\\/bfnrt";
        constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t which = plain.find(character); which != std::string_view::npos) {
            value += meant[which];
            _at += 2;
            return true;
        }
        if (character != 'u' || _isPlainOnly) {
            _fault = character == 'u' ? "an escape of a code point" : "a wrong escape";
            return false;
        }
        const std::optional<unsigned> code = Hex(_at + 2);
        if (!code) {
            _fault = _at + 6 > _text.size() ? "" : "a wrong escape";
            return false;
        }
        if (*code >= 0xDC00 && *code < 0xE000) {
            _fault = "half of a pair of escapes";
            return false;
        }
        if (*code < 0xD800 || *code >= 0xDC00) {
            AppendUtf8(value, *code);
            _at += 6;
            return true;
        }
        // The first half of a pair, which the second must follow.
        if (_at + 12 > _text.size()) {
            _fault = "";
            return false;
        }
        const std::optional<unsigned> low = _text.substr(_at + 6, 2) == "\\u" ? Hex(_at + 8) : std::nullopt;
        if (!low || *low < 0xDC00 || *low >= 0xE000) {
            _fault = "half of a pair of escapes";
            return false;
        }
        AppendUtf8(value, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
        _at += 12;
        return true;
    }

    /// A character beyond ASCII at `_at`; false where it is cut or wrong.
    bool ReadUtf8(std::string& value)
    {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0) {
            _fault = "a byte that is not UTF-8";
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if (_at + next == _text.size()) {
                _fault = "";
                return false;
            }
            if ((static_cast<unsigned char>(_text[_at + next]) & 0xC0) != 0x80) {
                _fault = "a byte that is not UTF-8";
                return false;
            }
        }
        value.append(_text, _at, length);
        _at += length;
        return true;
    }

    /// A text, as far as it reads: false where it does not end, with `_at` after its closing quote otherwise.
    bool ReadText(std::string& value)
    {
        if (!Take('"')) {
            _fault = _at == _text.size() ? "" : "a text was expected";
            return false;
        }
        while (_at < _text.size()) {
            const std::size_t run = _at;
            while (_at < _text.size() && IsPlainAscii(_text[_at]))
                ++_at;
            value.append(_text, run, _at - run);
            if (_at == _text.size())
                break;
            const char character = _text[_at];
            if (character == '"') {
                ++_at;
                return true;
            }
            if (character == '\\') {
                if (!ReadEscape(value))
                    return false;
            } else if (static_cast<unsigned char>(character) >= 0x80) {
                if (_isPlainOnly) {
                    _fault = "a byte beyond ASCII";
                    return false;
                }
                if (!ReadUtf8(value))
                    return false;
            } else {
                _fault = "a control character within a text";
                return false;
            }
        }
        _fault = "";
        return false;
    }

    std::string_view _text;
    bool _isPlainOnly;
    std::size_t _at = 0;
    bool _isClosed = false;
    /// Empty where the text ends.
    std::string _fault;
};

} // namespace

std::optional<std::vector<std::pair<std::string, std::string>>> JsonValue::ParseTexts(std::string_view text)
{
    SalvagedTexts texts = TextsSalvager(text, true).Read();
    if (!texts.Fault.empty())
        return std::nullopt;
    return std::move(texts.Whole);
}

SalvagedTexts JsonValue::SalvageTexts(std::string_view text)
{
    return TextsSalvager(text, false).Read();
}

JsonValue JsonValue::ParseForgiving(std::string_view text, std::string source)
{
    std::vector<std::string> mends;
    SalvagingBuilder builder(text);
    Json::sax_parse(builder.Begin(), builder.End(), &builder);
    builder.Finish();
    if (!builder.HasRoot())
        Throw(JsonOrigin::Data, fmt::format("{}: {}", source, builder.Fault()));
    for (const std::string& key : builder.TakeTooDeep())
        mends.push_back(
            fmt::format("{}, nested more than {} deep, became null", key.empty() ? "an entry" : key, MaxDepth));
    std::ranges::move(builder.TakeCutPhrases(), std::back_inserter(mends));
    if (!builder.Fault().empty())
        mends.push_back(builder.Fault());
    if (!builder.Dropped().empty())
        mends.push_back(builder.Dropped());
    auto document =
        std::make_shared<Document>(Document{std::move(builder.Root()), std::move(source), JsonOrigin::Data});
    document->IsForgiving = true;
    document->Salvage.Mends = std::move(mends);
    document->Salvage.Cuts = builder.TakeCuts();
    document->Salvage.Broken = builder.TakeBroken();
    const Json& root = document->Root;
    return {std::move(document), root};
}

bool JsonValue::IsNull() const
{
    return _node->is_null();
}

bool JsonValue::IsBool() const
{
    return _node->is_boolean();
}

bool JsonValue::IsNumber() const
{
    return _node->is_number();
}

bool JsonValue::IsString() const
{
    return _node->is_string();
}

bool JsonValue::IsArray() const
{
    return _node->is_array();
}

bool JsonValue::IsObject() const
{
    return _node->is_object();
}

bool JsonValue::AsBool() const
{
    if (!IsBool())
        Fail("true or false");
    return _node->get<bool>();
}

// A whole number may be written with a fraction of 0, as some writers of JSON do.
std::int64_t JsonValue::AsInteger() const
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // 2^63 exactly, the first double beyond the range.
    constexpr double beyond = 9223372036854775808.0;
    if (_node->is_number_float()) {
        const double number = _node->get<double>();
        if (!(number == std::trunc(number) && number >= -beyond && number < beyond))
            Fail("a whole number");
        return static_cast<std::int64_t>(number);
    }
    if (!_node->is_number_integer() || (_node->is_number_unsigned() && _node->get<std::uint64_t>() > largest))
        Fail("a whole number");
    return _node->get<std::int64_t>();
}

double JsonValue::AsNumber() const
{
    if (!IsNumber())
        Fail("a number");
    return _node->get<double>();
}

const std::string& JsonValue::AsString() const
{
    if (!IsString())
        Fail("a text");
    return _node->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const
{
    if (!IsArray())
        Fail("an array");
    std::vector<JsonValue> items;
    items.reserve(_node->size());
    for (const Json& item : *_node)
        items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const
{
    if (!IsObject())
        Fail("an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(_node->size());
    for (const auto& [key, value] : _node->get_ref<const Json::object_t&>())
        members.emplace_back(key, JsonValue(_document, value));
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    if (!IsObject())
        Fail("an object");
    if (const Json* member = _document->FindMember(*_node, key))
        return JsonValue(_document, *member);
    return std::nullopt;
}

std::size_t JsonValue::Size() const
{
    return _node->is_structured() ? _node->size() : 0;
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    std::optional<JsonValue> member = Find(key);
    if (!member)
        Fail(fmt::format("the key \"{}\"", key));
    return *std::move(member);
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    if (!IsObject())
        Fail("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(keys, name) == keys.end())
            JsonValue(_document, value).Fail(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
    }
}

void JsonValue::Fail(std::string_view expected) const
{
    Throw(Origin(), DescribeFault(expected));
}

void JsonValue::FailExpectingOneOf(std::span<const std::string_view> words) const
{
    const std::string message = DescribeFault(fmt::format("one of {}", fmt::join(words, ", ")));
    if (Origin() == JsonOrigin::Content)
        throw ContentError(message);
    throw UnknownMemberError(message);
}

std::string JsonValue::DescribeFault(std::string_view expected) const
{
    const std::string path = Path();
    return fmt::format("{}: at {}: expected {}, found {:.80}", _document->Source, path.empty() ? "the top" : path,
                       expected, Dump());
}

const std::string& JsonValue::Source() const
{
    return _document->Source;
}

JsonOrigin JsonValue::Origin() const
{
    return _document->Origin;
}

bool JsonValue::IsForgiving() const
{
    return _document->IsForgiving;
}

bool JsonValue::IsRoot() const
{
    return _node == &_document->Root;
}

void JsonValue::NoteMend(std::string mend) const
{
    if (_document->IsForgiving)
        _document->Salvage.Mends.push_back(std::move(mend));
}

void JsonValue::NoteMissing(std::string_view key) const
{
    if (_document->IsForgiving)
        _document->Salvage.Missing.push_back(_document->PointerOf(*_node) + "/" + EscapePointerStep(key));
}

void JsonValue::NoteUnknown() const
{
    if (_document->IsForgiving)
        _document->Unknown.push_back(_node);
}

JsonValue::Notes JsonValue::NotesSoFar() const
{
    return {_document->Salvage.Missing.size(), _document->Unknown.size()};
}

void JsonValue::ForgetNotesSince(Notes notes) const
{
    if (!_document->IsForgiving)
        return;
    _document->Salvage.Missing.resize(std::min(_document->Salvage.Missing.size(), notes.Missing));
    _document->Unknown.resize(std::min(_document->Unknown.size(), notes.Unknown));
}

const JsonSalvage& JsonValue::Salvage() const
{
    const Document& document = *_document;
    if (!document.Unknown.empty()) {
        constexpr std::size_t shown = 3;
        std::vector<std::string> paths;
        for (std::size_t at = 0; at < std::min(shown, document.Unknown.size()); ++at)
            paths.push_back(document.PathOf(*document.Unknown[at]));
        if (document.Unknown.size() == 1)
            document.Salvage.Mends.push_back(
                fmt::format("dropped {}, a member that this version does not know", paths[0]));
        else
            document.Salvage.Mends.push_back(
                fmt::format("dropped the {} members that this version does not know ({}{})", document.Unknown.size(),
                            fmt::join(paths, ", "), document.Unknown.size() > shown ? ", ..." : ""));
        document.Unknown.clear();
    }
    // Outermost first, and otherwise in the order read.
    std::ranges::stable_sort(document.Salvage.Missing, std::less<>(),
                             [](const std::string& pointer) { return std::ranges::count(pointer, '/'); });
    return document.Salvage;
}

std::string JsonValue::Path() const
{
    return _document->PathOf(*_node);
}

namespace {

std::vector<std::string> StepsOf(std::string_view pointer)
{
    std::vector<std::string> steps;
    for (std::size_t at = 1; at <= pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', at), pointer.size());
        std::string step;
        for (std::size_t character = at; character < end; ++character) {
            if (pointer[character] == '~' && character + 1 < end) {
                step += pointer[++character] == '1' ? '/' : '~';
                continue;
            }
            step += pointer[character];
        }
        steps.push_back(std::move(step));
        at = end + 1;
    }
    return steps;
}

/// Where `steps` lead in both trees, if the place is the same in both: a list entry on the way counts as the same
/// only where both entries are objects whose first members are the same.
std::optional<std::pair<Json*, const Json*>> FindSamePlace(Json& tree, const Json& donor,
                                                           std::span<const std::string> steps)
{
    const auto sameFirstMember = [](const Json& entry, const Json& other) {
        return entry.is_object() && other.is_object() && !entry.empty() && !other.empty() &&
               entry.begin().key() == other.begin().key() && entry.front() == other.front();
    };
    Json* into = &tree;
    const Json* from = &donor;
    for (const std::string& step : steps) {
        if (into->is_array()) {
            const std::size_t index = std::strtoull(step.c_str(), nullptr, 10);
            if (!from->is_array() || index >= into->size() || index >= from->size() ||
                !sameFirstMember((*into)[index], (*from)[index]))
                return std::nullopt;
            into = &(*into)[index];
            from = &(*from)[index];
        } else {
            if (!into->is_object() || !from->is_object() || !into->contains(step) || !from->contains(step))
                return std::nullopt;
            into = &(*into)[step];
            from = &from->at(step);
        }
    }
    return std::pair{into, from};
}

} // namespace

std::string JsonValue::FillMissing(std::string_view donorText, std::vector<std::string>& filled) const
{
    // The depth of a forgiving document is limited, and so is the depth of copying it.
    Json tree = *_node;
    const auto dump = [&] { return tree.dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::optional<JsonValue> donor;
    try {
        donor = ParseForgiving(donorText, "the donor");
    } catch (const FormatError&) {
        return dump();
    }
    // Outermost first, so that an inner list of an entry taken whole from the donor has nothing left to take.
    for (const auto& [pointer, whole] : Salvage().Broken) {
        const auto place = FindSamePlace(tree, donor->Tree(), StepsOf(pointer));
        if (!place || !place->first->is_array() || !place->second->is_array() || place->second->size() <= whole)
            continue;
        auto& entries = place->first->get_ref<Json::array_t&>();
        entries.resize(std::min(entries.size(), whole));
        const auto& given = place->second->get_ref<const Json::array_t&>();
        entries.insert(entries.end(), given.begin() + static_cast<std::ptrdiff_t>(entries.size()), given.end());
        filled.push_back(pointer);
    }
    for (const std::string& pointer : Salvage().Missing) {
        const std::vector<std::string> steps = StepsOf(pointer);
        if (steps.empty())
            continue;
        const auto place = FindSamePlace(tree, donor->Tree(), std::span(steps).first(steps.size() - 1));
        if (!place || !place->first->is_object() || !place->second->is_object() ||
            place->first->contains(steps.back()) || !place->second->contains(steps.back()))
            continue;
        (*place->first)[steps.back()] = place->second->at(steps.back());
        filled.push_back(pointer);
    }
    return dump();
}

std::string JsonValue::Dump() const
{
    return _node->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::BeginObject()
{
    Separate();
    _text += '{';
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    _text += ':';
}

void JsonWriter::EndObject()
{
    _text += '}';
}

void JsonWriter::BeginArray()
{
    Separate();
    _text += '[';
}

void JsonWriter::EndArray()
{
    _text += ']';
}

void JsonWriter::Null()
{
    Separate();
    _text += "null";
}

void JsonWriter::Bool(bool value)
{
    Separate();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value)
{
    Separate();
    _text += fmt::to_string(value);
}

// JSON has no word for a number that is not finite.
void JsonWriter::Number(float value)
{
    Separate();
    _text += std::isfinite(value) ? fmt::to_string(value) : "null";
}

void JsonWriter::Number(double value)
{
    Separate();
    _text += std::isfinite(value) ? fmt::to_string(value) : "null";
}

// As the library writes it, but without copying the text first: a record's text within the store can be long.
void JsonWriter::String(std::string_view value)
{
    Separate();
    if (std::ranges::any_of(value, [](char character) { return static_cast<unsigned char>(character) >= 0x80; })) {
        // Beyond ASCII the library checks the encoding and replaces what is not UTF-8.
        _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    _text += '"';
    for (std::size_t at = 0; at < value.size(); ++at) {
        const std::size_t run = at;
        while (at < value.size() && IsPlainAscii(value[at]))
            ++at;
        _text.append(value, run, at - run);
        if (at == value.size())
            break;
        const char character = value[at];
        switch (character) {
        case '"':
            _text += "\\\"";
            break;
        case '\\':
            _text += "\\\\";
            break;
        case '\b':
            _text += "\\b";
            break;
        case '\f':
            _text += "\\f";
            break;
        case '\n':
            _text += "\\n";
            break;
        case '\r':
            _text += "\\r";
            break;
        case '\t':
            _text += "\\t";
            break;
        default:
            _text += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
    }
    _text += '"';
}

void JsonWriter::Separate()
{
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':')
        _text += ',';
}

} // namespace zembrolt
