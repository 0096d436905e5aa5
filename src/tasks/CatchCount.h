// CatchCount: the line under "Get out!" that counts the catches of the
// find-the-cheater test ("Caught 1 of 3"). It sits on a child of the caught
// message and reads the count from the level's test each time the message
// comes up, which is right after a catch has been counted.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

class CatchCount : public platform::ComponentOf<CatchCount> {
public:
    static constexpr std::string_view kTypeName = "CatchCount";
    // The count's card; its words are the text beneath it.
    platform::Ref<platform::GameObject> CaughtCount_Text;

    static std::string TextFor(int caught);

    void Reflect(platform::FieldVisitor& v) override { Field(v, "CaughtCount_Text", CaughtCount_Text); }

protected:
    void OnEnable() override;
    // Kept up to date while it shows.
    void OnUpdate() override { OnEnable(); }
};

}  // namespace schoolday
