/*
 * Play starts a routine that places every piece anew each frame from the share of Duration gone
 * by, then hides them all. The routines share run_: a newer one raises it, and the older one ends
 * without touching the pieces again.
 */
#include "presentation/RewardBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace schoolday {

void RewardBurst::Play() {
    playing_ = true;
    StartRoutine(Fly());
}

void RewardBurst::OnDisable() { Hide(); }

void RewardBurst::Hide() {
    playing_ = false;
    for (auto& piece : Pieces)
        if (piece) piece->GetGameObject().SetActive(false);
}

platform::Routine RewardBurst::Fly() {
    const int run = ++run_;
    const glm::vec3 centre = GetGameObject().GetTransform().Position();
    for (auto& piece : Pieces)
        if (piece) piece->GetGameObject().SetActive(true);
    for (float t = 0.0f; t < Duration; t += platform::Runtime::Current().Time().DeltaTime()) {
        // A later Play restarted the burst; this run gives way.
        if (run != run_) co_return;
        // Duration is above zero here, because with zero or less the loop body never runs and the
        // pieces are hidden at once.
        const float share = t / Duration;
        // Fast out, slowing, then falling a little as it fades.
        const float out = 1.0f - (1.0f - share) * (1.0f - share);
        for (std::size_t i = 0; i < Pieces.size(); ++i) {
            if (!Pieces[i]) continue;
            // Spread evenly round the circle, each piece a little further or nearer.
            const float angle = static_cast<float>(i) * 2.39996f;
            // The remainder runs 0, 2, 4, 1, 3 and repeats, giving 0.6, 0.8, 1.0, 0.7 and 0.9 of
            // Spread.
            const float reach = Spread * (0.6f + 0.4f * static_cast<float>((i * 7) % 5) / 4.0f);
            const glm::vec3 at{centre.x + std::cos(angle) * reach * out,
                               centre.y + std::sin(angle) * reach * out - 90.0f * share * share, centre.z};
            Pieces[i]->GetGameObject().GetTransform().SetPosition(at);
            // Fully opaque for the first third, then fading evenly: 0.75 at half time.
            Pieces[i]->color.a = std::clamp(1.5f - 1.5f * share, 0.0f, 1.0f);
        }
        co_await platform::NextFrame();
    }
    if (run == run_) Hide();
}

void RewardBurst::Reflect(platform::FieldVisitor& v) {
    Field(v, "Pieces", Pieces);
    Field(v, "Spread", Spread);
    Field(v, "Duration", Duration);
    Field(v, "playing", playing_);
}

}  // namespace schoolday
