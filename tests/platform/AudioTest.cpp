/*
 * Plays clips through AudioSource components in a ticking Runtime and checks position, volume and
 * voice lifetime. The runtime owns a spy device that forwards each call to a headless one and
 * keeps the set of voices not yet released. Sound moves on only as frames are ticked, so expected
 * positions are frame counts divided by 60. Most tests ask the source itself; those about volume
 * and release look at the spy.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/Runtime.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/HeadlessAudioDevice.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kTolerance = 1e-3f;

// At 600 samples a second, lengths in frames of 1/60 s come out even.
std::shared_ptr<const AudioClip> MakeClip(float seconds) {
    // 600 samples a second make 10 samples a frame, so 0.5 s is 300 samples or 30 frames. Zero
    // seconds gives a clip with no samples, which one test relies on.
    return std::make_shared<const AudioClip>(
        AudioClip{"Tone", 600, std::vector<float>(static_cast<std::size_t>(seconds * 600.0f), 0.1f)});
}

// Passes everything on to a headless device and remembers what it was told.
class SpyDevice final : public AudioDevice {
public:
    VoiceId CreateVoice() override {
        const VoiceId id = inner.CreateVoice();
        live.insert(id);
        return id;
    }
    void ReleaseVoice(VoiceId id) override {
        live.erase(id);
        inner.ReleaseVoice(id);
    }
    void Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) override { inner.Play(id, clip, loop); }
    void Stop(VoiceId id) override { inner.Stop(id); }
    void SetVolume(VoiceId id, float volume) override { inner.SetVolume(id, volume); }
    float Volume(VoiceId id) const override { return inner.Volume(id); }
    bool IsPlaying(VoiceId id) const override { return inner.IsPlaying(id); }
    float Position(VoiceId id) const override { return inner.Position(id); }
    void SetListenerPaused(bool paused) override { inner.SetListenerPaused(paused); }
    bool ListenerPaused() const override { return inner.ListenerPaused(); }
    void Advance(float dt) override { inner.Advance(dt); }

    HeadlessAudioDevice inner;
    // Voices created and not yet released; empty means that every one was given back.
    std::set<VoiceId> live;
};

class AudioTest : public ::testing::Test {
protected:
    // Hands the spy's address out through the reference before ownership moves into the options.
    // The pointer stays usable for as long as the runtime keeps the device.
    static RuntimeOptions Options(SpyDevice*& spy) {
        RuntimeOptions options;
        options.echoLogToStderr = false;
        auto device = std::make_unique<SpyDevice>();
        spy = device.get();
        options.audio = std::move(device);
        return options;
    }
    AudioSource& MakeSource(float seconds, bool loop = false) {
        auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = MakeClip(seconds);
        source.loop = loop;
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Tick(kFrame);
    }

    // Must stay above the runtime: building the runtime's options writes this pointer, and a later
    // initializer would set it back to null.
    SpyDevice* spy = nullptr;
    Runtime runtime{Options(spy)};
    World& world = runtime.Scene();
};

TEST_F(AudioTest, APlayingSourceAdvancesWithWallTimeWhateverTheTimeScale) {
    AudioSource& source = MakeSource(2.0f);
    source.Play();
    // At this scale 30 frames are almost no game time, yet the sound must still advance by the
    // full 0.5 s.
    runtime.Time().SetTimeScale(0.00001f);
    Frames(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, kTolerance);
}

TEST_F(AudioTest, PausingTheListenerHoldsThePositionAndResumingContinuesFromIt) {
    AudioSource& source = MakeSource(2.0f);
    source.Play();
    Frames(15);
    AudioListener::SetPaused(true);
    Frames(60);
    EXPECT_TRUE(AudioListener::Paused());
    // A paused listener does not stop the source: it still counts as playing, held at the 0.25 s
    // of its first 15 frames while 60 more pass.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, kTolerance);
    AudioListener::SetPaused(false);
    Frames(15);
    EXPECT_NEAR(source.Time(), 0.5f, kTolerance);
}

TEST_F(AudioTest, AtTheClipsEndAOneShotStopsAndALoopWraps) {
    AudioSource& once = MakeSource(0.5f);
    AudioSource& looped = MakeSource(0.5f, true);
    once.Play();
    looped.Play();
    // 40 frames run 10 past the clip's 30. The one-shot has stopped and reads 0, while the loop is
    // 10 frames into its second round.
    Frames(40);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.Time(), 0.0f);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 10.0 * kFrame, kTolerance);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    AudioSource& source = MakeSource(2.0f);
    source.Play();
    Frames(30);
    source.Play();
    // The position is back at 0 at once, before another frame is ticked.
    EXPECT_EQ(source.Time(), 0.0f);
    Frames(6);
    EXPECT_NEAR(source.Time(), 0.1f, kTolerance);
}

TEST_F(AudioTest, TwoSourcesPlayAtOnceEachAtItsOwnPosition) {
    AudioSource& first = MakeSource(2.0f);
    AudioSource& second = MakeSource(2.0f);
    first.Play();
    Frames(30);
    second.Play();
    Frames(15);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    // The first source has played 30 + 15 frames, the second only the last 15.
    EXPECT_NEAR(first.Time(), 0.75f, kTolerance);
    EXPECT_NEAR(second.Time(), 0.25f, kTolerance);
}

TEST_F(AudioTest, NoClipOrAnEmptyClipPlaysNothing) {
    AudioSource& silent = MakeSource(0.0f);
    AudioSource& unset = MakeSource(1.0f);
    unset.clip = nullptr;
    silent.Play();
    unset.Play();
    Frames(1);
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_FALSE(unset.IsPlaying());
}

TEST_F(AudioTest, AVolumeChangeReachesAPlayingVoiceAtOnce) {
    AudioSource& source = MakeSource(2.0f);
    source.volume = 0.8f;
    source.Play();
    // With exactly one live voice, the first in the set must be this source's; the assertion also
    // guards the dereference below.
    ASSERT_EQ(spy->live.size(), 1u);
    const VoiceId voice = *spy->live.begin();
    EXPECT_FLOAT_EQ(spy->Volume(voice), 0.8f);
    source.SetVolume(0.25f);
    // No frame is ticked between the change and this check, so the new volume cannot have waited
    // for an update.
    EXPECT_FLOAT_EQ(spy->Volume(voice), 0.25f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
}

TEST_F(AudioTest, ACopiedSourceGetsItsOwnVoiceAndDestructionReleasesIt) {
    GameObject& original = world.CreateTemplate("Bell");
    original.AddComponent<AudioSource>().clip = MakeClip(2.0f);
    GameObject& copy = world.Instantiate(original);
    GameObject& another = world.Instantiate(original);
    copy.GetComponent<AudioSource>()->Play();
    another.GetComponent<AudioSource>()->Play();
    Frames(6);
    // If the two copies shared a voice, stopping one would silence the other.
    copy.GetComponent<AudioSource>()->Stop();
    EXPECT_FALSE(copy.GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(another.GetComponent<AudioSource>()->IsPlaying());

    world.DestroyImmediate(copy);
    world.DestroyImmediate(another);
    // The template still exists here, so an empty set also shows that it holds no voice of its
    // own.
    EXPECT_TRUE(spy->live.empty());
}

TEST_F(AudioTest, DeactivatingTheSpeakerStopsItsSound) {
    AudioSource& source = MakeSource(2.0f, true);
    source.Play();
    Frames(3);
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace platform
