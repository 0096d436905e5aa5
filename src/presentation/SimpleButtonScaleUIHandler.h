// SimpleButtonScaleUIHandler: makes its object pulse while it is active: grow
// towards 1.25 and settle back to 1, over and over, one cycle every 0.6 s.
// Each activation starts a new pulse; deactivation stops it.
#pragma once

#include "platform/core/Component.h"

namespace schoolday {

class SimpleButtonScaleUIHandler : public platform::ComponentOf<SimpleButtonScaleUIHandler> {
public:
    static constexpr std::string_view kTypeName = "SimpleButtonScaleUIHandler";

protected:
    void OnEnable() override;

private:
    platform::Routine ScaleUp_Down();
};

}  // namespace schoolday
