/*
 * Checks the music and click sources of the scene's sound service: starting volume, restarting,
 * switching sound off and on from the settings, and a scene reload. Sound is switched off by
 * pausing the listener, so a source still counts as playing while its position stands still.
 */
#include "platform/audio/AudioListener.h"
#include "presentation/SoundManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class Sound : public GameTest {
protected:
    // Looked up through the static service on each call, because a scene reload replaces the
    // service and a kept reference would dangle.
    platform::AudioSource& Music() { return *SoundManager::soundManager->GameMusicAudioSource; }
    platform::AudioSource& Click() { return *SoundManager::soundManager->ButtonAudioSource; }
};

TEST_F(Sound, MusicStartsAtAQuarterVolume) {
    Do("frames 2");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.25f);
}

TEST_F(Sound, PlayGameMusicRestartsAtTheNewVolume) {
    // Lets the music run on first; at position 0 the check for a restart would prove nothing.
    Do("wait 1");
    SoundManager::soundManager->PlayGameMusic(0.6f);
    EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6f);
}

TEST_F(Sound, SwitchingSoundOffPausesEverythingAndOnResumesWhereItWas) {
    ReachMainMenu();
    Do("click MainMenu/Settings/SoundONButton");
    EXPECT_TRUE(platform::AudioListener::Paused());
    EXPECT_FALSE(IsActive("MainMenu/Settings/SoundONButton"));
    EXPECT_TRUE(IsActive("MainMenu/Settings/SoundOFFButton"));
    const float pausedAt = Music().Time();
    Do("wait 1");
    EXPECT_FLOAT_EQ(Music().Time(), pausedAt);
    // The click of the "on" button was started but is paused with the rest.
    EXPECT_TRUE(Click().IsPlaying());

    Do("click MainMenu/Settings/SoundOFFButton");
    EXPECT_FALSE(platform::AudioListener::Paused());
    Do("frames 6");
    EXPECT_GT(Music().Time(), pausedAt);
    EXPECT_TRUE(IsActive("MainMenu/Settings/SoundONButton"));
}

TEST_F(Sound, AReloadedSceneHasItsOwnSoundService) {
    const platform::Ref<SoundManager> first = SoundManager::soundManager;
    // The reload is only requested here and happens in the frames that follow. The old Ref then
    // reads as empty instead of pointing at a destroyed service.
    Rt().Scene().RequestSceneReload();
    Do("frames 2");
    EXPECT_FALSE(first);
    ASSERT_TRUE(SoundManager::soundManager);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace schoolday::testing
