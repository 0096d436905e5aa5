// SplashScreenHandler: three seconds of splash, then the age question on the
// very first run and the main menu on every later one.
#pragma once

#include "platform/core/Component.h"

namespace schoolday {

class SplashScreenHandler : public platform::ComponentOf<SplashScreenHandler> {
public:
    static constexpr std::string_view kTypeName = "SplashScreenHandler";

protected:
    void OnStart() override;

private:
    platform::Routine LeaveSplash();
};

}  // namespace schoolday
