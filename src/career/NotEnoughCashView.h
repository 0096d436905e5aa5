// NotEnoughCashView: the words of the NotEnoughCash panel, set each time it
// is shown: the price of the class on show and the coins a video gives (the
// balance has its own self-updating coin label beside them).
#pragma once

#include "career/ClassSelectionUIHandler.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class NotEnoughCashView : public platform::ComponentOf<NotEnoughCashView> {
public:
    static constexpr std::string_view kTypeName = "NotEnoughCashView";

    platform::Ref<ClassSelectionUIHandler> ClassSelection;
    platform::Ref<platform::Text> PriceText;
    platform::Ref<platform::Text> VideoRewardText;

    void Reflect(platform::FieldVisitor& v) override {
        Field(v, "ClassSelection", ClassSelection);
        Field(v, "PriceText", PriceText);
        Field(v, "VideoRewardText", VideoRewardText);
    }

protected:
    void OnEnable() override;
};

}  // namespace schoolday
