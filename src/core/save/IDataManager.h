#pragma once

#include <string>

namespace zembrolt {

class SaveReading;

/// The store in which the data managers keep their records' texts. An empty text counts as none.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual std::string GetDataValue(const std::string& key) const = 0;
    /// Unless forced, a change that closely follows a write waits in memory for the next one.
    virtual void SetDataValue(const std::string& key, std::string data, bool isForce) = 0;
    virtual bool Contains(const std::string& key) const = 0;

    /// The text of a key in the copy of the last good start, or an empty text.
    virtual std::string GetLastGoodValue(const std::string& /*key*/) const { return {}; }
    /// Whether the store held any record when it was read, so that one it lacks was lost rather than never made.
    virtual bool HadRecordsAtStart() const { return false; }
    /// What reading the save has found at this start, which each record read from the store adds to; none for a store
    /// that no start reads.
    virtual SaveReading* Reading() const { return nullptr; }
};

} // namespace zembrolt
