#pragma once

#include "engine/render/Picture.h"

#include <filesystem>

namespace zembrolt {

/// Pictures of one size, laid out in rows with a gap between them.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : _columns(columns) {}

    void Add(Bitmap picture) { _pictures.push_back(std::move(picture)); }
    /// Writes a PNG file, making the folders on the way, and prints its path. There must be a picture.
    void Save(const std::filesystem::path& file) const;

private:
    int _columns;
    std::vector<Bitmap> _pictures;
};

} // namespace zembrolt
