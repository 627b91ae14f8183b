#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolt {

/// Every record's JSON text by its storage key. Its own text is one JSON object that holds those texts as strings.
class UserData {
public:
    UserData() = default;
    /// Throws FormatError unless the text is a JSON object or empty.
    explicit UserData(std::string_view jsonString);

    /// What reads of a store's text that does not read whole: the records before the break, and the one that the break
    /// cuts, as far as it goes, whose key is `cutKey` (empty if none). `fault` says where and why the text broke.
    static UserData Salvage(std::string_view jsonString, std::string& cutKey, std::string& fault);

    std::string GetJsonString() const;

    /// Empty for a key that is not there.
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, std::string data);

    /// Whether any key holds a text or an object.
    bool HasRecords() const;
    std::size_t Count() const { return _nameToValue.size(); }
    bool Contains(const std::string& key) const { return _nameToValue.contains(key); }
    std::vector<std::string> Keys() const;

    /// The members that were read as something other than a string or an object, and have not been set since.
    std::vector<std::string> NonTextKeys() const;
    /// Whether its text held more members than any store, of which only the first ForgivenListLength were read.
    bool IsCut() const { return _isCut; }
    /// Drops those, and the empty ones.
    void CheckNullData();

private:
    struct Value {
        std::string Text;
        bool IsText = true;
        /// The member as the store's text writes it, made at the first write after a change: every save writes the
        /// whole store, and a long record would otherwise be escaped again at each save of another.
        mutable std::string Written;
    };

    std::map<std::string, Value> _nameToValue;
    bool _isCut = false;
};

} // namespace zembrolt
