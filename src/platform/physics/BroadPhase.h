// BroadPhase: finds, among a frame's collider shapes, the ones whose bounds
// meet, so trigger contacts test only near neighbours instead of every
// collider. A uniform grid, its cell as wide as the widest ordinary shape,
// files each shape under one cell; shapes far larger than the average (a
// hallway-long trigger) are kept aside and compared with everything.
//
//     broadPhase.Build(shapes);
//     broadPhase.Neighbours(t, near);   // ascending, without t itself
//
// Build and Neighbours allocate nothing once the scene has reached its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Shape.h"

namespace platform {

class BroadPhase {
public:
    void Build(const std::vector<Shape>& shapes);
        // Every shape whose bounds meet those of shape `index`, in ascending order.
    void Neighbours(std::size_t index, std::vector<std::size_t>& out);

private:
    struct Cell {
        std::int32_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct Entry {
        Cell cell;
        std::uint32_t shape;
        std::uint32_t next;
    };
    Cell CellOf(const glm::vec3& point) const;
    float MaxExtent(std::size_t index) const;
    std::size_t BucketOf(const Cell& cell) const;
    bool BoundsMeet(std::size_t a, std::size_t b) const;
    void Consider(std::size_t index, std::size_t other, std::vector<std::size_t>& out);

    std::vector<glm::vec3> lows_, highs_;
    std::vector<bool> oversize_;
    std::vector<std::uint32_t> oversizeList_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> buckets_;
    // Marks the shapes already reported for the current query.
    std::vector<std::uint32_t> seen_;
    std::uint32_t query_ = 0;
    float cellSize_ = 1.0f;
};

}  // namespace platform
