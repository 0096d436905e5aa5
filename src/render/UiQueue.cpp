#include "render/UiQueue.h"

namespace schoolday::render {

void UiQueue::Add(const TexturedRect& rect, glm::vec4 color, GLuint texture, bool opaque) {
    quads_.push_back({rect, color, texture, opaque && color.a >= 1.0f});
}

// Spread over (-1, 1), which the orthographic projection maps onto the
// whole depth range; the first quad lies deepest.
float UiQueue::DepthOf(std::size_t index) const {
    const float count = static_cast<float>(quads_.size() + 1);
    return -1.0f + 2.0f * static_cast<float>(index + 1) / count;
}

void UiQueue::Send(QuadBatch& batch, std::size_t index) const {
    const Quad& q = quads_[index];
    batch.Add(q.rect, q.color, q.texture, DepthOf(index));
}

void UiQueue::Draw(QuadBatch& batch, const glm::mat4& transform) const {
    // The UI lies over the scene without clearing its depth: its quads keep
    // to the nearest sliver of the depth range, where the scene never
    // reaches short of the near plane itself.
    glDepthRangef(0.0f, kDepthShare);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    batch.Begin(transform);
    for (std::size_t i = quads_.size(); i-- > 0;)
        if (quads_[i].opaque) Send(batch, i);
    batch.End();

    // What is see-through never hides what comes after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin(transform);
    for (std::size_t i = 0; i < quads_.size(); ++i)
        if (!quads_[i].opaque) Send(batch, i);
    batch.End();

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDepthRangef(0.0f, 1.0f);
}

}  // namespace schoolday::render
