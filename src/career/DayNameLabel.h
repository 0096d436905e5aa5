// DayNameLabel: a label that names the day to be played ("Day 5 of 20")
// each time it comes up, from the stored day counter.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class DayNameLabel : public platform::ComponentOf<DayNameLabel> {
public:
    static constexpr std::string_view kTypeName = "DayNameLabel";

    platform::Ref<platform::Text> DayText;

    void Reflect(platform::FieldVisitor& v) override { Field(v, "DayText", DayText); }

protected:
    void OnEnable() override;
};

}  // namespace schoolday
