// PayConfirmView: the question asked before coins are spent on a day in a
// locked class, "Pay 150 coins to work here today?", with the balance the
// payment leaves. Its words are set each time it is shown.
#pragma once

#include <string>

#include "career/ClassSelectionUIHandler.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class PayConfirmView : public platform::ComponentOf<PayConfirmView> {
public:
    static constexpr std::string_view kTypeName = "PayConfirmView";

    platform::Ref<ClassSelectionUIHandler> ClassSelection;
    platform::Ref<platform::Text> QuestionText;
    platform::Ref<platform::Text> BalanceAfterText;

    static std::string Question(int price);
    static std::string BalanceAfter(int balance);

    void Reflect(platform::FieldVisitor& v) override {
        Field(v, "ClassSelection", ClassSelection);
        Field(v, "QuestionText", QuestionText);
        Field(v, "BalanceAfterText", BalanceAfterText);
    }

protected:
    void OnEnable() override;
};

}  // namespace schoolday
