#include "presentation/SimpleButtonScaleUIHandler.h"

#include "platform/Runtime.h"

namespace schoolday {

void SimpleButtonScaleUIHandler::OnEnable() { StartRoutine(ScaleUp_Down()); }

// The shrink starts 0.1 s into the 0.25 s growth and takes the scale over,
// so the peak stays below 1.25.
platform::Routine SimpleButtonScaleUIHandler::ScaleUp_Down() {
    platform::TweenRunner& tweens = platform::Runtime::Current().Tweens();
    tweens.Scale(GetGameObject(), glm::vec3(1.25f), 0.25f, platform::Ease::OutQuart);
    co_await platform::Seconds(0.1);
    tweens.Scale(GetGameObject(), glm::vec3(1.0f), 0.25f, platform::Ease::OutQuart);
    co_await platform::Seconds(0.5);
    StartRoutine(ScaleUp_Down());
}

}  // namespace schoolday
