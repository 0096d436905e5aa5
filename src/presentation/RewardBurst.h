// RewardBurst: a burst of small widgets (confetti, sparkles, coins) thrown
// out from the object's centre, falling and fading, for a reward moment:
// stars earned, a promotion. The pieces are the object's Image children,
// hidden while nothing plays.
//
//     burst.Play();   // from the start, even while playing
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace schoolday {

class RewardBurst : public platform::ComponentOf<RewardBurst> {
public:
    static constexpr std::string_view kTypeName = "RewardBurst";

    std::vector<platform::Ref<platform::Image>> Pieces;
    // How far (UI units) the pieces fly, and for how long (seconds).
    float Spread = 220.0f;
    float Duration = 1.1f;

    void Play();
    bool IsPlaying() const { return playing_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnDisable() override;

private:
    platform::Routine Fly();
    void Hide();
    bool playing_ = false;
    int run_ = 0;
};

}  // namespace schoolday
