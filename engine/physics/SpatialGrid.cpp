#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An item over more cells than this is visited by every query instead of being listed in each cell.
constexpr std::int64_t LargeItemCells = 64;
// Coordinates are clamped to this many cells either side of the origin, far beyond any city.
constexpr double CellLimit = 1 << 24;

// The floor of coordinate / cellSize, clamped; truncation and a step down for negative fractions, which is
// what floor gives and cheaper than it on every insert and query.
std::int64_t CellOf(float coordinate, float cellSize) {
    const double q = static_cast<double>(coordinate) / cellSize;
    if (!(q > -CellLimit)) return static_cast<std::int64_t>(-CellLimit);
    if (!(q < CellLimit)) return static_cast<std::int64_t>(CellLimit);
    const auto truncated = static_cast<std::int64_t>(q);
    return static_cast<double>(truncated) > q ? truncated - 1 : truncated;
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize(cellSize > 0 ? cellSize : 4.0f), nextCellSize(this->cellSize) {}

void SpatialGrid::SetCellSize(float value) {
    if (value > 0 && std::isfinite(value)) nextCellSize = value;
}

void SpatialGrid::Clear() {
    cellSize = nextCellSize;
    inserted.clear();
    large.clear();
    items.clear();
}

SpatialGrid::CellRange SpatialGrid::RangeOf(Vector2 min, Vector2 max) const {
    CellRange r;
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y)) return r;
    r.x0 = CellOf(min.x, cellSize);
    r.z0 = CellOf(min.y, cellSize);
    r.x1 = CellOf(max.x, cellSize);
    r.z1 = CellOf(max.y, cellSize);
    r.valid = r.x0 <= r.x1 && r.z0 <= r.z1;
    return r;
}

std::uint64_t SpatialGrid::Key(std::int64_t x, std::int64_t z) {
    // Biased so that the unsigned order of keys is the signed order of cells: x first, then z.
    auto biased = [](std::int64_t v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u); };
    return biased(x) << 32 | biased(z);
}

void SpatialGrid::Insert(int item, Vector2 min, Vector2 max) {
    if (item < 0) return;
    CellRange r = RangeOf(min, max);
    if (!r.valid) return;
    if (static_cast<std::size_t>(item) >= marks.size()) marks.resize(static_cast<std::size_t>(item) + 1, 0);
    items.push_back(item);
    if (r.Count() > LargeItemCells) {
        large.push_back(item);
        return;
    }
    for (std::int64_t x = r.x0; x <= r.x1; ++x) {
        for (std::int64_t z = r.z0; z <= r.z1; ++z) inserted.push_back({Key(x, z), item});
    }
}

void SpatialGrid::Build() {
    std::size_t buckets = 16;
    while (buckets < inserted.size()) buckets *= 2;
    bucketMask = buckets - 1;
    bucketStarts.assign(buckets + 1, 0);
    for (const CellEntry& e : inserted) ++bucketStarts[Bucket(e.key) + 1];
    for (std::size_t b = 0; b < buckets; ++b) bucketStarts[b + 1] += bucketStarts[b];
    cells.resize(inserted.size());
    std::vector<std::uint32_t>& next = fill;
    next.assign(bucketStarts.begin(), bucketStarts.end() - 1);
    for (const CellEntry& e : inserted) cells[next[Bucket(e.key)]++] = e;
}

}  // namespace engine
