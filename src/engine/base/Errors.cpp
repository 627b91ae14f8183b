#include "engine/base/Errors.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <boost/core/demangle.hpp>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace zembrolt {
namespace {

/// The functions of the running program, from the symbol table of its file. That table names file-local functions
/// and lambdas too, which the dynamic one lacks. A stripped program has none, and the table is then empty.
class ProgramSymbols {
public:
    ProgramSymbols()
    {
        std::ifstream file("/proc/self/exe", std::ios::binary);
        Elf64_Ehdr header{};
        if (!Read(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
            header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
            return;
        _isRelocatable = header.e_type == ET_DYN;
        std::vector<Elf64_Shdr> sections(header.e_shnum);
        if (!ReadArray(file, header.e_shoff, sections))
            return;
        // A table that the file's header places beyond its end is not read, nor made room for.
        const std::streamoff size = file.seekg(0, std::ios::end).tellg();
        if (size < 0)
            return;
        const auto end = static_cast<std::uint64_t>(size);
        const auto isInFile = [end](const Elf64_Shdr& table) {
            return table.sh_offset <= end && table.sh_size <= end - table.sh_offset;
        };
        for (const Elf64_Shdr& section : sections) {
            if (section.sh_type != SHT_SYMTAB || section.sh_link >= sections.size())
                continue;
            const Elf64_Shdr& strings = sections[section.sh_link];
            if (strings.sh_type != SHT_STRTAB || !isInFile(section) || !isInFile(strings))
                return;
            _symbols.resize(section.sh_size / sizeof(Elf64_Sym));
            _names.resize(strings.sh_size);
            if (!ReadArray(file, section.sh_offset, _symbols) || !ReadArray(file, strings.sh_offset, _names)) {
                _symbols.clear();
                return;
            }
            std::erase_if(_symbols, [this](const Elf64_Sym& symbol) {
                return ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_size == 0 ||
                       symbol.st_name >= _names.size();
            });
            // Every name then ends within the table, even where the file's last one lacks its end.
            _names.push_back('\0');
            return;
        }
    }

    /// The name of the function that holds the address and the offset into it, given the program's load address.
    std::optional<std::pair<const char*, std::uintptr_t>> Find(const void* address, const void* base) const
    {
        std::uintptr_t place = reinterpret_cast<std::uintptr_t>(address);
        if (_isRelocatable)
            place -= reinterpret_cast<std::uintptr_t>(base);
        for (const Elf64_Sym& symbol : _symbols) {
            if (place >= symbol.st_value && place - symbol.st_value < symbol.st_size)
                return std::pair(_names.data() + symbol.st_name, place - symbol.st_value);
        }
        return std::nullopt;
    }

private:
    template <class T>
    static bool Read(std::ifstream& file, std::uint64_t offset, T& value)
    {
        return static_cast<bool>(
            file.seekg(static_cast<std::streamoff>(offset)).read(reinterpret_cast<char*>(&value), sizeof(T)));
    }

    template <class T>
    static bool ReadArray(std::ifstream& file, std::uint64_t offset, std::vector<T>& values)
    {
        return static_cast<bool>(
            file.seekg(static_cast<std::streamoff>(offset))
                .read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(T))));
    }

    std::vector<Elf64_Sym> _symbols;
    std::vector<char> _names;
    bool _isRelocatable = false;
};

std::string ModuleName(const char* path)
{
    return path && *path ? std::filesystem::path(path).filename().string() : "?";
}

/// The function and the module that hold an address. Where no name is known, as in a stripped program, the module and
/// the offset from its load address stand in its place, as addr2line takes them.
std::string DescribeFrame(void* address, const ProgramSymbols& program)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return fmt::format("{}", address);
    const auto distance = [address](const void* base) {
        return static_cast<std::uintptr_t>(static_cast<const char*>(address) - static_cast<const char*>(base));
    };
    std::optional<std::pair<const char*, std::uintptr_t>> symbol;
    Dl_info own{};
    if (dladdr(reinterpret_cast<void*>(&StackTrace), &own) != 0 && own.dli_fbase == info.dli_fbase)
        symbol = program.Find(address, info.dli_fbase);
    if (!symbol && info.dli_sname && info.dli_saddr)
        symbol = std::pair(info.dli_sname, distance(info.dli_saddr));
    if (!symbol)
        return fmt::format("{} + {:#x}", ModuleName(info.dli_fname), distance(info.dli_fbase));

    std::string name = boost::core::demangle(symbol->first);
    // The standard string's full name, and the tag on every function that returns one, say nothing to a reader.
    for (const auto& [spelling, shorter] : {std::pair<std::string_view, std::string_view>{"[abi:cxx11]", ""},
                                            {"std::__cxx11::basic_string<char, std::char_traits<char>, "
                                             "std::allocator<char> >",
                                             "std::string"}}) {
        for (std::size_t at; (at = name.find(spelling)) != std::string::npos;)
            name.replace(at, spelling.size(), shorter);
    }
    return fmt::format("{} + {:#x} in {}", name, symbol->second, ModuleName(info.dli_fname));
}

} // namespace

std::string ArgumentOutOfRange::Message(std::string_view parameter, long long value)
{
    return fmt::format("Argument out of range: {} is {}", parameter, value);
}

std::string StackTrace()
{
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::span taken(frames.data(), static_cast<std::size_t>(count));
    // The trace begins with the caller. The frames before it are this function's own, and a sanitizer's, which stands
    // in for backtrace.
    auto first = std::ranges::find(taken, __builtin_return_address(0));
    if (first == taken.end())
        first = taken.begin() + (count > 0 ? 1 : 0);
    const auto last = first + std::min<std::ptrdiff_t>(taken.end() - first, 12);

    // Reading the names from the program's file takes under a millisecond, which only a line that is written pays.
    const ProgramSymbols program;
    std::string trace;
    for (auto frame = first; frame != last; ++frame) {
        // A return address lies past its call, and past the end of the function when the call never returns.
        void* const call = static_cast<char*>(*frame) - 1;
        trace += fmt::format("{}  at {}", trace.empty() ? "" : "\n", DescribeFrame(call, program));
    }
    return trace;
}

std::string DescribeError(const std::exception& error)
{
    return fmt::format("{}\n{}", error.what(), StackTrace());
}

void ReportUncaught(const std::exception& error)
{
    Log::Error("{}", error.what());
    if (dynamic_cast<const ContentError*>(&error) && Process::Exists())
        Process::Quit(EXIT_FAILURE);
}

} // namespace zembrolt
