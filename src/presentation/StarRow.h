// StarRow: a row of stars, the earned ones filling in one after another,
// each popping in with the star sound, and a burst once the last has
// landed. Filled holds the filled stars in order; the empty outlines
// beneath them stay.
//
//     row.Show(2);   // two of three
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "presentation/RewardBurst.h"

namespace schoolday {

class StarRow : public platform::ComponentOf<StarRow> {
public:
    static constexpr std::string_view kTypeName = "StarRow";

    std::vector<platform::Ref<platform::GameObject>> Filled;
    platform::Ref<RewardBurst> Burst;
    // Seconds before the first star and between one star and the next.
    float Delay = 0.35f;
    float Between = 0.3f;

    void Show(int stars);
    int Shown() const { return shown_; }

    void Reflect(platform::FieldVisitor& v) override;

private:
    platform::Routine FillIn(int stars, int run);
    int shown_ = 0;
    int run_ = 0;
};

}  // namespace schoolday
