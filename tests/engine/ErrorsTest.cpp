#include "engine/base/Errors.h"

#include <gmock/gmock.h>

#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace zembrolt {
namespace {

using testing::MatchesRegex;

constexpr int LampsFaultLine = __LINE__ + 3;
[[gnu::noinline]] std::string DescribeTheLampsFault()
{
    return fmt::format("{}", DescribeError(std::runtime_error("The lamp is out")));
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

#ifdef ZEMBROLT_LIBBACKTRACE
/// A line of the trace for a call in the function, which names its file and line where the build has debug
/// information, and the program otherwise.
std::string Call(const std::string& function, const std::string& file, const std::string& line = "[0-9]+")
{
    return fmt::format(R"(  at {}( \(/.+/{}:{}\)| in engine_tests))", function, file, line);
}
#endif

TEST(ErrorsTest, AStackTraceNamesTheFunctionsThatLedToIt)
{
    const std::vector<std::string> lines = LinesOf(DescribeTheLampsFault());
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "The lamp is out");
#ifdef ZEMBROLT_LIBBACKTRACE
    EXPECT_THAT(lines[1], MatchesRegex(Call(R"(zembrolt::DescribeError\(std::exception const&\))", R"(Errors\.cpp)")));
    // File-local functions have names too, and the line is that of the call.
    EXPECT_THAT(lines[2], MatchesRegex(Call(R"(zembrolt::\(anonymous namespace\)::DescribeTheLampsFault\(\))",
                                            R"(tests/engine/ErrorsTest\.cpp)", std::to_string(LampsFaultLine))));
    EXPECT_THAT(lines[3], MatchesRegex(Call(R"(zembrolt::\(anonymous namespace\)::)"
                                            R"(ErrorsTest_AStackTraceNamesTheFunctionsThatLedToIt_Test::TestBody\(\))",
                                            R"(tests/engine/ErrorsTest\.cpp)")));
#else
    // dladdr knows only the exported functions, and gives the program and the offset of the others.
    EXPECT_THAT(lines[2], MatchesRegex(R"(  at engine_tests \+ 0x[0-9a-f]+)"));
#endif
}

} // namespace
} // namespace zembrolt
