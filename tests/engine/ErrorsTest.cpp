#include "engine/base/Errors.h"

#include <gmock/gmock.h>

#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace zembrolt {
namespace {

using testing::MatchesRegex;

[[gnu::noinline]] std::string DescribeTheLampsFault()
{
    return DescribeError(std::runtime_error("The lamp is out"));
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

TEST(ErrorsTest, AStackTraceNamesTheFunctionsThatLedToIt)
{
    const std::vector<std::string> lines = LinesOf(DescribeTheLampsFault());
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "The lamp is out");
    EXPECT_THAT(
        lines[1],
        MatchesRegex(R"(  at zembrolt::DescribeError\(std::exception const&\) \+ 0x[0-9a-f]+ in engine_tests)"));
    // File-local functions have names too.
    EXPECT_THAT(
        lines[2],
        MatchesRegex(
            R"(  at zembrolt::\(anonymous namespace\)::DescribeTheLampsFault\(\) \+ 0x[0-9a-f]+ in engine_tests)"));
    EXPECT_THAT(
        lines[3],
        MatchesRegex(
            R"(  at zembrolt::\(anonymous namespace\)::ErrorsTest_AStackTraceNamesTheFunctionsThatLedToIt_Test::TestBody\(\) \+ 0x[0-9a-f]+ in engine_tests)"));
}

} // namespace
} // namespace zembrolt
