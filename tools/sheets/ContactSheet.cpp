/*
 * Copies the pictures, line by line, into one bitmap and writes it as a PNG. The first picture
 * sets the cell size for all.
 */
#include "ContactSheet.h"

#include "engine/backend/Renderer.h"

#include <iostream>

namespace zembrolt {
namespace {

constexpr int Gap = 8;
constexpr Pixel Paper{32, 32, 36, 255};

} // namespace

void ContactSheet::Save(const std::filesystem::path& file) const
{
    const int count = static_cast<int>(_pictures.size());
    const int cellWidth = _pictures.at(0).Width + Gap;
    const int cellHeight = _pictures.at(0).Height + Gap;
    const int rows = (count + _columns - 1) / _columns;
    // No gap follows the last column or row: six pictures of 100 by 50 in four columns make two
    // rows, 424 by 108.
    Bitmap sheet(std::min(count, _columns) * cellWidth - Gap, rows * cellHeight - Gap, Paper);
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = _pictures[i];
        for (int y = 0; y < picture.Height; ++y)
            std::copy_n(&picture.At(0, y), picture.Width,
                        &sheet.At(i % _columns * cellWidth, i / _columns * cellHeight + y));
    }

    std::filesystem::create_directories(file.parent_path());
    WritePng(sheet, file);
    std::cout << file.string() << std::endl;
}

} // namespace zembrolt
