// How long the readers of a save take on texts of every size, each in its own measure: tools/bench/readers/run
// [options, such as --benchmark_filter=Prefs]. Each is linear in its text, whatever the text holds.

#include "core/currency/Currency.h"
#include "core/save/UserData.h"
#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace zembrolt {
namespace {

/// What each member of an object of texts holds.
enum class Letters { Plain, BeyondAscii, Escaped };

/// An object of `count` texts, written as the game writes them, or with each letter beyond ASCII as an escape.
std::string ObjectOfTexts(std::int64_t count, Letters letters)
{
    std::string text = "{";
    for (std::int64_t member = 0; member < count; ++member) {
        const std::string_view name = letters == Letters::Plain         ? "key"
                                      : letters == Letters::BeyondAscii ? "cl\xc3\xa9"
                                                                        : "cl\\u00e9";
        text += fmt::format(R"({}"{}{}":"{} {}")", member == 0 ? "" : ",", name, member, name, member);
    }
    return text + "}";
}

Letters LettersOf(const benchmark::State& state)
{
    return static_cast<Letters>(state.range(1));
}

void PrefsFileLoad(benchmark::State& state)
{
    const TemporaryFolder folder;
    folder.Write("prefs.json", ObjectOfTexts(state.range(0), LettersOf(state)));
    for (auto _ : state) {
        PrefsFile file(folder.Path());
        benchmark::DoNotOptimize(file.Load());
    }
}

void ParseTexts(benchmark::State& state)
{
    const std::string text = ObjectOfTexts(state.range(0), LettersOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonValue::ParseTexts(text));
}

void SalvageTexts(benchmark::State& state)
{
    std::string text = ObjectOfTexts(state.range(0), LettersOf(state));
    text.resize(text.size() - 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonValue::SalvageTexts(text));
}

void Parse(benchmark::State& state)
{
    const std::string text = ObjectOfTexts(state.range(0), LettersOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonValue::Parse(text, "bench"));
}

void ParseForgiving(benchmark::State& state)
{
    const std::string text = ObjectOfTexts(state.range(0), LettersOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonValue::ParseForgiving(text, "bench"));
}

/// A store whose text is damaged, as a start reads it.
void UserDataSalvage(benchmark::State& state)
{
    std::string text = ObjectOfTexts(state.range(0), LettersOf(state));
    text.resize(text.size() - 3);
    for (auto _ : state) {
        std::string cutKey;
        std::string fault;
        benchmark::DoNotOptimize(UserData::Salvage(text, cutKey, fault));
    }
}

void AmountOfDigits(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(Currency(text));
        } catch (const FormatError&) {
        }
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int letters : {0, 1, 2}) {
        for (const int count : {20'000, 40'000, 80'000, 100'000})
            benchmark->Args({count, letters});
    }
    benchmark->ArgNames({"members", "letters"})->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

BENCHMARK(PrefsFileLoad)->Apply(Sizes);
BENCHMARK(ParseTexts)->Apply(Sizes);
BENCHMARK(SalvageTexts)->Apply(Sizes);
BENCHMARK(Parse)->Apply(Sizes);
BENCHMARK(ParseForgiving)->Apply(Sizes);
BENCHMARK(UserDataSalvage)->Apply(Sizes);
BENCHMARK(AmountOfDigits)
    ->Arg(4'000)
    ->Arg(200'000)
    ->Arg(400'000)
    ->ArgName("digits")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2);

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    zembrolt::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
