#pragma once

namespace engine {

// Straight segments between the points, or a Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
