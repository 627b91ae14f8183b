/*
 * Loads the table of levels and refuses one that would break levelling: a bar of zero length would
 * count as full at once, and an empty table has no last row to borrow.
 */
#include "battle/progress/UserProgressServerData.h"

#include "engine/base/Assets.h"

namespace zembrolt {

UserProgressServerData UserProgressServerData::Load()
{
    const JsonValue json = Assets::ReadJsonFile("data/levels.json");
    std::vector<ProgressLevelData> rows;
    for (const JsonValue& item : json.Items()) {
        const ProgressLevelData& row = rows.emplace_back(item.As<ProgressLevelData>());
        if (row.XpForLevel <= 0 || row.Diamonds < 0)
            item.Fail("XpForLevel above 0 and Diamonds of 0 or more");
    }
    if (rows.empty())
        json.Fail("at least one level");
    return UserProgressServerData(std::move(rows));
}

} // namespace zembrolt
