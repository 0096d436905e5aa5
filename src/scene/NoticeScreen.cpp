// The notice strip (NoticeBanner): above every screen of the game and below
// the ads, along the bottom edge, letting every click through.
#include "presentation/NoticeBanner.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"
#include "scene/content/GameContent.h"

namespace schoolday::scene {

namespace {
constexpr int kNoticeLayer = 95;
constexpr glm::vec4 kNoticeColour{0.45f, 0.12f, 0.10f, 0.92f};
}  // namespace

// The banner follows the notices from an object of its own: the screen is
// switched on only while there is something to say, so it is among the
// active screens only then.
void BuildNoticeScreen(SceneParts& parts) {
    platform::World& world = parts.world;
    auto& banner = world.CreateObject("NoticeBoard").AddComponent<NoticeBanner>();
    platform::GameObject& screen = MakeScreen(world, "NoticeScreen", kNoticeLayer, false);
    platform::GameObject& panel = MakePanel(world, screen, "Panel", {640, 26}, {1240, 44}, kNoticeColour, false);
    AnchorTo(panel, kBottom);
    // Large enough to read on a phone; a long notice shrinks to its line.
    platform::Text& text = MakeLabel(world, panel, "NoticeText", {640, 26}, {1220, 40}, "", 30.0f);
    text.color = {1.0f, 0.97f, 0.92f, 1.0f};
    banner.Panel = &screen;
    banner.NoticeText = &text;
    banner.ContentNotice = parts.content.notice;
}

}  // namespace schoolday::scene
