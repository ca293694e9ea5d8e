#pragma once
// An image asset as rendering state: its size in pixels. The window's renderer uploads pixels later.
#include "engine/core/Object.h"

namespace engine {

class Texture : public DataAsset {
public:
    Texture() = default;
    Texture(int width, int height) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    void SetSize(int w, int h);

    void VisitFields(FieldVisitor& v) override;

private:
    int width = 0;
    int height = 0;
};

}  // namespace engine
