/*
 * Turns RGBA pixels into PNG bytes and back with libpng's simplified API, and leaves the disk to
 * AtomicFile. The whole encoded file passes through one string, so an image that cannot be encoded
 * never touches the path.
 */
#include "engine/window/PngFile.h"

#include <png.h>

#include <cstring>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

// x and y must lie inside the image. Shifts make the result independent of byte order: 255, 0, 0,
// 255 gives 0xFF0000FF.
std::uint32_t PngImage::At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool PngFile::Write(const std::string& path, const PngImage& image) {
    png_image info;
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only measures: size comes back as the room the encoded file needs.
    if (!png_image_write_get_memory_size(info, size, 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("PngFile: cannot encode the image for '{}': {}", path, info.message);
        return false;
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&info, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("PngFile: cannot encode the image for '{}': {}", path, info.message);
        return false;
    }
    // The second pass sets size to the bytes really written, so the string ends where the PNG
    // does.
    bytes.resize(size);
    if (!AtomicFile::Write(path, bytes)) {
        Log::Error("PngFile: cannot write '{}'", path);
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, PngImage& image, std::string& error) {
    std::string failure;
    std::optional<std::string> bytes = AtomicFile::Read(path, &failure);
    if (!bytes) {
        error = "cannot read '" + path + "': " + (failure.empty() ? std::string("no such file") : failure);
        return false;
    }
    png_image info;
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&info, bytes->data(), bytes->size())) {
        error = "'" + path + "' is no PNG: " + info.message;
        return false;
    }
    // libpng converts whatever the file holds to this format, and PNG_IMAGE_SIZE below depends on
    // it.
    info.format = PNG_FORMAT_RGBA;
    // The image changes before its pixels are decoded, so its content means nothing after a false.
    image.width = static_cast<int>(info.width);
    image.height = static_cast<int>(info.height);
    image.rgba.assign(PNG_IMAGE_SIZE(info), 0);
    if (!png_image_finish_read(&info, nullptr, image.rgba.data(), 0, nullptr)) {
        error = "'" + path + "' is a broken PNG: " + info.message;
        png_image_free(&info);
        return false;
    }
    return true;
}

}  // namespace engine
