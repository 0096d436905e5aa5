// CurrenyUpdateUIHandler: keeps a coin label showing the balance. While its
// object is active it writes the balance into CurrencyText every half second
// of game time, starting at once on each activation.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class CurrenyUpdateUIHandler : public platform::ComponentOf<CurrenyUpdateUIHandler> {
public:
    static constexpr std::string_view kTypeName = "CurrenyUpdateUIHandler";

    platform::Ref<platform::Text> CurrencyText;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    platform::Routine Refresh();
};

}  // namespace schoolday
