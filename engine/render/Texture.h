#pragma once
// An image asset as rendering state: its size in pixels and the PNG file of its pixels (relative to the
// content folder, unless absolute), which the window loads when the texture is first drawn.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Texture : public DataAsset {
public:
    Texture() = default;
    Texture(int width, int height) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    void SetSize(int w, int h);
    const std::string& File() const { return file; }
    void SetFile(std::string value) { file = std::move(value); }

    void VisitFields(FieldVisitor& v) override;

private:
    int width = 0;
    int height = 0;
    std::string file;
};

}  // namespace engine
