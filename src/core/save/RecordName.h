#pragma once

#include <string>

namespace zembrolt {

/// What a record is stored under: its data manager's name, and a suffix if it has one. The name is spelt out, and
/// not taken from the class, because saved games depend on it.
class RecordName {
public:
    RecordName(const char* managerName, std::string suffix = "") : _managerName(managerName), _suffix(std::move(suffix))
    {
    }

    const std::string& ManagerName() const { return _managerName; }
    std::string Key() const { return _suffix.empty() ? _managerName : _managerName + "_" + _suffix; }

private:
    std::string _managerName;
    std::string _suffix;
};

} // namespace zembrolt
