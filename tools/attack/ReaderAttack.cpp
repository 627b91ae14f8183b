/*
 * Reads every example in each reader's corpus folder as it stands, then a chain of mutations of
 * it, and rethrows whatever a reader throws as a Fault that quotes the input. One Engine serves
 * the whole run and runs a frame after each read.
 */
#include "Attacks.h"
#include "Fault.h"
#include "Mutation.h"
#include "Readers.h"

#include <set>

namespace zembrolt {
namespace {

/// Sorted, since a folder lists its files in any order.
std::set<std::string> ReadExamples(const std::filesystem::path& folder)
{
    std::set<std::string> examples;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        examples.insert(ReadFile(entry.path()));
    return examples;
}

} // namespace

std::string AttackReaders(const Trial& trial)
{
    Dice dice(trial.Seed());
    Engine engine(trial.Options);
    int count = 0;
    for (const Reader& reader : Readers()) {
        for (const std::string& example : ReadExamples(trial.Corpus / reader.Name)) {
            std::string input = example;
            // Step 0 reads the untouched example, so 5 steps make 6 reads.
            for (int step = 0; step <= trial.Steps; ++step, ++count) {
                try {
                    reader.Read(input);
                } catch (const std::exception& error) {
                    throw Fault(fmt::format("{} reading {}: {}", reader.Name, input, error.what()));
                }
                engine.RunFrame(0);
                // Damage piles up until the example is taken afresh.
                input = MutateBytes(input.empty() || dice.OneIn(3) ? example : input, dice).Text;
            }
        }
    }
    return fmt::format("{} texts read", count);
}

} // namespace zembrolt
