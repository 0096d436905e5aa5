// Settings: the two sound buttons. Switching sound off pauses the global
// audio listener, which silences every source at once and keeps where each
// one was; switching it back on resumes them. Nothing about it is stored.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

class Settings : public platform::ComponentOf<Settings> {
public:
    static constexpr std::string_view kTypeName = "Settings";

    platform::Ref<platform::GameObject> SoundONButton;
    platform::Ref<platform::GameObject> SoundOFFButton;

    // The player switches sound off (the "on" button was showing).
    void SoundON();
    // The player switches sound back on.
    void SoundOFF();

    void Reflect(platform::FieldVisitor& v) override;
};

}  // namespace schoolday
