/*
 * Polls for notices: once enabled, a routine rebuilds the whole text every half second and brings
 * label and panel into line with it.
 */
#include "presentation/NoticeBanner.h"

#include "platform/Runtime.h"

namespace schoolday {

std::string NoticeBanner::Notices() const {
    std::string text = ContentNotice;
    const std::string saving = platform::Runtime::Current().Store().SavingNotice();
    if (!saving.empty()) text += (text.empty() ? "" : " ") + saving;
    return text;
}

void NoticeBanner::OnEnable() { StartRoutine(Follow()); }

// In real time, so a paused day still shows a notice that comes up.
platform::Routine NoticeBanner::Follow() {
    while (true) {
        const std::string text = Notices();
        if (NoticeText && NoticeText->text != text) NoticeText->text = text;
        // True only when the panel is in the wrong state, up with no text or down with some, so
        // SetActive is called just for a change.
        if (Panel && Panel->ActiveSelf() == text.empty()) Panel->SetActive(!text.empty());
        co_await platform::RealSeconds(0.5);
    }
}

void NoticeBanner::Reflect(platform::FieldVisitor& v) {
    Field(v, "Panel", Panel);
    Field(v, "NoticeText", NoticeText);
    Field(v, "ContentNotice", ContentNotice);
}

}  // namespace schoolday
