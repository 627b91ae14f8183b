#pragma once

#include <string>

namespace zembrolt {

/// The store in which the data managers keep their records' texts. An empty text counts as none.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual std::string GetDataValue(const std::string& key) const = 0;
    /// Unless forced, a change that closely follows a write waits in memory for the next one.
    virtual void SetDataValue(const std::string& key, std::string data, bool isForce) = 0;
    virtual bool Contains(const std::string& key) const = 0;
};

} // namespace zembrolt
