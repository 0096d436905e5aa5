#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

namespace platform {

namespace {
constexpr std::uint32_t kNone = 0xffffffffu;
// A shape this many times wider than the average is compared with
// everything instead of being filed in the grid.
constexpr float kOversize = 4.0f;
constexpr float kSmallestCell = 1e-3f;
// Keeps cell indices well inside 32 bits for shapes far from the origin.
constexpr float kMaxCellIndex = 1.0e9f;

void BoundsOf(const Shape& shape, glm::vec3& low, glm::vec3& high) {
    glm::vec3 half;
    if (shape.kind == Shape::Kind::Sphere) {
        half = glm::vec3(shape.radius);
    } else {
        const glm::mat3 turn = glm::mat3_cast(shape.rotation);
        for (int axis = 0; axis < 3; ++axis)
            half[axis] = std::abs(turn[0][axis]) * shape.halfExtents.x + std::abs(turn[1][axis]) * shape.halfExtents.y +
                         std::abs(turn[2][axis]) * shape.halfExtents.z;
    }
    // A hair wider than exact, so rounding never parts shapes that touch.
    half = half * (1.0f + 1e-5f) + glm::vec3(1e-6f);
    low = shape.center - half;
    high = shape.center + half;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

BroadPhase::Cell BroadPhase::CellOf(const glm::vec3& point) const {
    auto index = [&](float value) {
        return static_cast<std::int32_t>(std::clamp(std::floor(value / cellSize_), -kMaxCellIndex, kMaxCellIndex));
    };
    return {index(point.x), index(point.y), index(point.z)};
}

std::size_t BroadPhase::BucketOf(const Cell& cell) const {
    const std::uint64_t hash = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) * 73856093u ^
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.y)) * 19349663u ^
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.z)) * 83492791u;
    return static_cast<std::size_t>(hash) & (buckets_.size() - 1);
}

void BroadPhase::Build(const std::vector<Shape>& shapes) {
    const std::size_t count = shapes.size();
    lows_.resize(count);
    highs_.resize(count);
    oversize_.assign(count, false);
    oversizeList_.clear();
    entries_.clear();
    if (seen_.size() < count) seen_.resize(count, 0);

    double extentSum = 0.0;
    std::size_t measured = 0;
    for (std::size_t i = 0; i < count; ++i) {
        BoundsOf(shapes[i], lows_[i], highs_[i]);
        if (!Finite(lows_[i]) || !Finite(highs_[i])) continue;
        extentSum += MaxExtent(i);
        ++measured;
    }
    // Shapes many times the average size are few (a room-wide trigger); the
    // rest set the cell, so each of them fits in one cell.
    const float limit = measured ? kOversize * static_cast<float>(extentSum / static_cast<double>(measured)) : 0.0f;
    cellSize_ = kSmallestCell;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Finite(lows_[i]) || !Finite(highs_[i]) || MaxExtent(i) > limit) {
            oversize_[i] = true;
            oversizeList_.push_back(static_cast<std::uint32_t>(i));
        } else {
            cellSize_ = std::max(cellSize_, MaxExtent(i));
        }
    }

    // Each shape is filed once, under the cell of its lowest corner.
    std::size_t bucketCount = 16;
    while (bucketCount < count * 2) bucketCount *= 2;
    buckets_.assign(bucketCount, kNone);
    for (std::size_t i = 0; i < count; ++i) {
        if (oversize_[i]) continue;
        const Cell cell = CellOf(lows_[i]);
        const std::size_t bucket = BucketOf(cell);
        entries_.push_back({cell, static_cast<std::uint32_t>(i), buckets_[bucket]});
        buckets_[bucket] = static_cast<std::uint32_t>(entries_.size() - 1);
    }
}

float BroadPhase::MaxExtent(std::size_t index) const {
    const glm::vec3 size = highs_[index] - lows_[index];
    return std::max({size.x, size.y, size.z});
}

bool BroadPhase::BoundsMeet(std::size_t a, std::size_t b) const {
    // Unmeasurable bounds (not finite) meet everything; the exact test decides.
    if (!Finite(lows_[a]) || !Finite(highs_[a]) || !Finite(lows_[b]) || !Finite(highs_[b])) return true;
    return lows_[a].x <= highs_[b].x && lows_[b].x <= highs_[a].x && lows_[a].y <= highs_[b].y &&
           lows_[b].y <= highs_[a].y && lows_[a].z <= highs_[b].z && lows_[b].z <= highs_[a].z;
}

void BroadPhase::Consider(std::size_t index, std::size_t other, std::vector<std::size_t>& out) {
    if (other == index || seen_[other] == query_) return;
    seen_[other] = query_;
    if (BoundsMeet(index, other)) out.push_back(other);
}

void BroadPhase::Neighbours(std::size_t index, std::vector<std::size_t>& out) {
    out.clear();
    if (++query_ == 0) {
        // The marks wrapped round: start them afresh.
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    if (oversize_[index]) {
        for (std::size_t other = 0; other < lows_.size(); ++other) Consider(index, other, out);
    } else {
        // A shape no wider than a cell that meets this one has its lowest
        // corner at most a cell below this one's.
        const Cell low = CellOf(lows_[index] - glm::vec3(cellSize_));
        const Cell high = CellOf(highs_[index]);
        for (std::int32_t x = low.x; x <= high.x; ++x)
            for (std::int32_t y = low.y; y <= high.y; ++y)
                for (std::int32_t z = low.z; z <= high.z; ++z) {
                    const Cell cell{x, y, z};
                    for (std::uint32_t e = buckets_[BucketOf(cell)]; e != kNone; e = entries_[e].next)
                        if (entries_[e].cell == cell) Consider(index, entries_[e].shape, out);
                }
        for (std::uint32_t other : oversizeList_) Consider(index, other, out);
    }
    std::sort(out.begin(), out.end());
}

}  // namespace platform
