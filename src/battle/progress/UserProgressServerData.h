#pragma once

#include "engine/base/Records.h"

namespace zembrolt {

struct ProgressLevelData {
    /// The experience that completes this level.
    int XpForLevel = 0;
    /// Paid on reaching it.
    int Diamonds = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressLevelData, (), (XpForLevel, Diamonds))

/// The table of levels, one row for each but the top one, which has the number of rows and borrows the last.
class UserProgressServerData {
public:
    /// Reads and checks data/levels.json.
    static UserProgressServerData Load();

    UserProgressServerData() = default;
    explicit UserProgressServerData(std::vector<ProgressLevelData> rows) : _progressLevelData(std::move(rows)) {}

    int MaxLevel() const { return static_cast<int>(_progressLevelData.size()); }
    const ProgressLevelData& GetData(int level) const { return _progressLevelData.at(level); }

private:
    std::vector<ProgressLevelData> _progressLevelData;
};

} // namespace zembrolt
