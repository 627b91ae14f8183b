/*
 * Checks that a list of names becomes one quoted CSV cell, and that file names leading out of the
 * folder, or empty ones, are refused.
 */
#include "shell/startup/ServerDataEditorBase.h"

#include "support/GameTest.h"

#include <fstream>

namespace zembrolt {
namespace {

using ServerDataEditorBaseTest = GameTest;

TEST_F(ServerDataEditorBaseTest, WritesQuotedCellsAndOnlyInsideItsFolder)
{
    Start();
    const std::string cell = ServerDataEditorBase::GetCurrentData(std::vector<std::string>{"club", "sling"});
    ServerDataEditorBase::CreateCsvFile(cell, "weapons");

    // Extraction stops at whitespace, so this reads the whole cell only while it contains none.
    std::string written;
    std::ifstream(_options.DataFolder / "Temp/weapons.csv") >> written;
    EXPECT_EQ(written, R"("[""club"",""sling""]")");
    for (const char* const name : {"../weapons", "/weapons", "..\\weapons", ""})
        EXPECT_THROW(ServerDataEditorBase::CreateCsvFile(cell, name), std::invalid_argument) << name;
}

} // namespace
} // namespace zembrolt
