#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zembrolt {

/// What reading the save found at one start: each store or record that was damaged, mended, kept aside or taken from
/// the last good copy, in the order found. The start holds it, from the first record read to the last manager made;
/// only a start whose reading is clean lets what the preferences held become the last good copy
/// (CommonHoldmark::ConfirmGoodStart).
class SaveReading {
public:
    /// `finding` names what was found, such as "the record CurrenciesDataManager is mended".
    void Note(std::string finding) { _findings.push_back(std::move(finding)); }
    bool IsClean() const { return _findings.empty(); }
    const std::vector<std::string>& Findings() const { return _findings; }

private:
    std::vector<std::string> _findings;
};

} // namespace zembrolt
