// CoinFlight: coins that fly one after another from where they were earned
// to the coin counter, each landing with the coin sound. The coins are the
// object's Image children, hidden while none fly; From and To are in the
// UI units of the object's screen.
//
//     flight.Launch();
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace schoolday {

class CoinFlight : public platform::ComponentOf<CoinFlight> {
public:
    static constexpr std::string_view kTypeName = "CoinFlight";

    std::vector<platform::Ref<platform::Image>> Coins;
    // The overlay they fly on, up only while they fly.
    platform::Ref<platform::GameObject> Screen;
    glm::vec2 From{640.0f, 360.0f};
    glm::vec2 To{1130.0f, 660.0f};
    // Seconds each coin takes, and between one coin and the next.
    float FlightTime = 0.55f;
    float Stagger = 0.08f;

    // The flight any screen can start; empty until the scene has one.
    static platform::Ref<CoinFlight> coinFlight;

    void Launch();
    bool IsFlying() const { return flying_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    platform::Routine Fly();
    void Hide();
    bool flying_ = false;
    int run_ = 0;
};

}  // namespace schoolday
