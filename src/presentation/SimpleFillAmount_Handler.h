// SimpleFillAmount_Handler: watches a fill bar. Others add to it in steps of
// 0.01 (FillAmountAdder); once the watch is armed (FillingAmountStatus(true))
// and started (StartFilling), it checks the bar every 0.1 s and, as soon as
// the bar is above 0.95, completes: disarms, hides the bar's object, raises
// FillingComplete (the bar still full), empties the bar and hides its own
// object. A watch that finds itself disarmed ends without completing.
#pragma once

#include "platform/core/ActionList.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace schoolday {

class SimpleFillAmount_Handler : public platform::ComponentOf<SimpleFillAmount_Handler> {
public:
    static constexpr std::string_view kTypeName = "SimpleFillAmount_Handler";

    platform::Ref<platform::Image> FillingImage;
    platform::ActionList FillingComplete;

    void FillAmountAdder();
    void FillingAmountStatus(bool temp);
    void StartFilling();
    platform::Routine FillingStatus();

    bool IsArmed() const { return disableFillAmount; }

    void Reflect(platform::FieldVisitor& v) override;

private:
    // Despite its name: true while the watch is armed.
    bool disableFillAmount = false;
};

}  // namespace schoolday
