#pragma once
// PNG files of 8-bit RGBA pixels, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows from the top

    // The pixel at x from the left and y from the top, as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
};

class PngFile {
public:
    // Writes through a temporary beside the file, so a reader never sees half an image; false (and a logged
    // error naming the file) when it cannot.
    static bool Write(const std::string& path, const PngImage& image);
    // False (and error says why) when the file is missing or no PNG.
    static bool Read(const std::string& path, PngImage& image, std::string& error);
};

}  // namespace engine
