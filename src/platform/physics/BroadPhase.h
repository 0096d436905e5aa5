// BroadPhase: finds, among a frame's collider shapes, the ones whose bounds
// meet, so trigger contacts test only near neighbours instead of every
// collider. A uniform grid, its cell twice as wide as the widest ordinary
// shape, files each shape under one cell; shapes far larger than the average (a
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
    void Neighbours(std::size_t index, std::vector<std::size_t>& out) const;
    // Starts reading the buckets Neighbours(index) will, for a query a
    // little later.
    void PrefetchNeighbours(std::size_t index) const;

private:
    struct Cell {
        std::int32_t x, y, z;
    };
    Cell CellOf(const glm::vec3& point) const;
    template <class Visit>
    void ForEachQueryBucket(std::size_t index, Visit visit) const;
    float MaxExtent(std::size_t index) const;
    std::size_t BucketOf(const Cell& cell) const;
    bool BoundsMeet(std::size_t a, std::size_t b) const;
    void Consider(std::size_t index, std::size_t other, std::vector<std::size_t>& out) const;

    std::vector<glm::vec3> lows_, highs_;
    std::vector<bool> oversize_;
    std::vector<std::uint32_t> oversizeList_;
    // Each bucket's first shape, and each shape's next in its bucket.
    std::vector<std::uint32_t> buckets_;
    std::vector<std::uint32_t> nextInBucket_;
    // The widest ordinary shape, and how many cells a metre holds.
    float widest_ = 0.0f;
    float perCell_ = 1.0f;
};

}  // namespace platform
