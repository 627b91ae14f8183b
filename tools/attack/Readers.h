#pragma once

#include <span>
#include <string_view>

namespace zembrolt {

/// One of the game's readers of text from outside, wrapped for a fuzzer. `Read` takes any bytes, needs an Engine, and
/// throws only if the reader has misbehaved. The folder corpus/<Name> holds examples to start from.
struct Reader {
    std::string_view Name;
    void (*Read)(std::string_view input);
};

std::span<const Reader> Readers();

} // namespace zembrolt
