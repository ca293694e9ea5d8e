#pragma once
// A uniform grid over the ground plane for finding what lies near a box, so that the cost of the trigger pass
// grows with the number of nearby pairs rather than with the square of all colliders. The cells are hashed
// into buckets that are filled and counted out once per build, then queried; items that would cover many
// cells (the ground under the whole city) are kept aside and visited by every query.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 4.0f);

    float CellSize() const { return cellSize; }
    // Takes effect at the next Clear.
    void SetCellSize(float value);

    void Clear();
    void Insert(int item, Vector2 min, Vector2 max);
    // Sorts what was inserted into its buckets; call before querying.
    void Build();

    // Visits each item whose box reaches into the query box once (items may lie outside: the caller tests
    // the exact shapes).
    template <class F>
    void Query(Vector2 min, Vector2 max, F&& visit) {
        if (++stamp == 0) {
            std::fill(marks.begin(), marks.end(), 0u);
            stamp = 1;
        }
        auto once = [&](int item) {
            if (marks[item] == stamp) return;
            marks[item] = stamp;
            visit(item);
        };
        for (int item : large) once(item);
        CellRange r = RangeOf(min, max);
        if (!r.valid) return;
        if (r.Count() > static_cast<std::int64_t>(items.size())) {
            for (int item : items) once(item);
            return;
        }
        for (std::int64_t x = r.x0; x <= r.x1; ++x) {
            for (std::int64_t z = r.z0; z <= r.z1; ++z) {
                std::uint64_t key = Key(x, z);
                std::size_t bucket = Bucket(key);
                for (std::uint32_t i = bucketStarts[bucket]; i < bucketStarts[bucket + 1]; ++i) {
                    if (cells[i].key == key) once(cells[i].item);
                }
            }
        }
    }

private:
    struct CellEntry {
        std::uint64_t key;
        int item;
    };
    struct CellRange {
        std::int64_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool valid = false;
        std::int64_t Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };

    CellRange RangeOf(Vector2 min, Vector2 max) const;
    static std::uint64_t Key(std::int64_t x, std::int64_t z);
    std::size_t Bucket(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & bucketMask;
    }

    float cellSize;
    float nextCellSize;
    std::vector<CellEntry> inserted;
    std::vector<CellEntry> cells;  // grouped by bucket
    std::vector<std::uint32_t> bucketStarts{0, 0};
    std::size_t bucketMask = 0;
    std::vector<std::uint32_t> fill;
    std::vector<int> large;
    std::vector<int> items;
    std::vector<std::uint32_t> marks;
    std::uint32_t stamp = 0;
};

}  // namespace engine
