#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zembrolt {

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way, and returns the file's full path.
    std::filesystem::path Write(std::string_view name, std::string_view text) const;
    /// Empty for a file that is not there.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path _path;
};

} // namespace zembrolt
