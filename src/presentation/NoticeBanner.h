// NoticeBanner: a strip along the bottom of every screen that tells the
// player what they must know and would not otherwise see: that progress is
// not being saved (another copy of the game holds the save, or the save
// cannot be made), or that the content's days could not be played and the
// built-in ones are played instead. It is hidden while there is nothing to
// say, and follows the save store's notice as it changes (a save that can
// be made again clears it).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace schoolday {

class NoticeBanner : public platform::ComponentOf<NoticeBanner> {
public:
    static constexpr std::string_view kTypeName = "NoticeBanner";

    platform::Ref<platform::GameObject> Panel;
    platform::Ref<platform::Text> NoticeText;
    // Said for the whole run: what went wrong with the authored content.
    std::string ContentNotice;

    // Every notice in force, one sentence after another; empty when none.
    std::string Notices() const;
    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    platform::Routine Follow();
};

}  // namespace schoolday
