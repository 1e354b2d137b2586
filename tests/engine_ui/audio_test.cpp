/*
 * Checks audio sources against a headless backend that records plays and counts stops instead of
 * making sound. A source passes its plays to the current backend, and the tests read the records
 * back while Time::BeginFrame moves the clock by hand. Clock, master volume and current backend
 * are shared by the process, so the fixture sets them before it builds the scene and clears the
 * scene before it lets the backend go.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    Time::Reset();
    AudioListener::SetVolume(1);
    AudioBackend::SetCurrent(&backend);
    scene.BeginBuild("t");
    source = &scene.Create("audio").AddComponent<AudioSource>();
    source->clip = {"die", 0.5f};
    source->volume = 0.8f;
    scene.EndBuild();
  }
  // The scene is cleared while the backend is still current, because sources stop as they end and
  // that stop needs somewhere to go.
  ~AudioTest() override {
    scene.Clear();
    AudioBackend::SetCurrent(nullptr);
    AudioListener::SetVolume(1);
  }

  HeadlessAudioBackend backend;  // outlives the scene, whose sources stop as they end
  Scene scene;
  AudioSource* source = nullptr;
};

}  // namespace

// The clip lasts 0.5 s. Played at 0 it would end at 0.5, but the second Play at 0.3 moves the end
// to 0.8, so it still sounds at 0.6 and is over at 0.85.
TEST_F(AudioTest, PlayStartsTheClipOverAndIsPlayingFollowsRealTime) {
  source->Play();
  Time::BeginFrame(0.3);
  EXPECT_TRUE(source->isPlaying());
  source->Play();  // restarts: 0.5 s from now
  Time::BeginFrame(0.3);
  EXPECT_TRUE(source->isPlaying());
  Time::BeginFrame(0.25);
  EXPECT_FALSE(source->isPlaying());

  // ASSERT ends the test here if the count is wrong, so the indexing below cannot run past the
  // records.
  ASSERT_EQ(backend.playCount(), 2);
  EXPECT_EQ(backend.played()[1].clip, "die");
  EXPECT_FALSE(backend.played()[1].oneShot);
  EXPECT_DOUBLE_EQ(backend.played()[1].time, 0.3);
  EXPECT_FLOAT_EQ(backend.played()[1].volume, 0.8f);
  EXPECT_EQ(backend.played()[1].sourceId, source->id());

  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheClipWithoutTouchingIt) {
  source->Play();
  source->PlayOneShot({"point", 0.2f}, 0.5f);
  source->PlayOneShot({"point", 0.2f});
  EXPECT_TRUE(source->isPlaying()) << "one-shots leave the clip playing";
  EXPECT_EQ(backend.stopCount(), 0);
  ASSERT_EQ(backend.playCount(), 3);
  EXPECT_TRUE(backend.played()[1].oneShot);
  EXPECT_EQ(backend.played()[1].clip, "point");
  EXPECT_FLOAT_EQ(backend.played()[1].volume, 0.4f);
  source->PlayOneShot({});  // no clip: nothing
  EXPECT_EQ(backend.playCount(), 3);
}

// A play at master volume 0 is still recorded, so silence does not suppress it. Values above 1 are
// cut to 1.
TEST_F(AudioTest, MasterVolumeReachesTheBackendAndIsKeptInRange) {
  AudioListener::SetVolume(0);
  source->Play();
  EXPECT_FLOAT_EQ(backend.masterVolume(), 0);
  EXPECT_FLOAT_EQ(backend.played().back().masterVolume, 0);
  AudioListener::SetVolume(1.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  AudioListener::SetVolume(0.25f);

  HeadlessAudioBackend next;
  AudioBackend::SetCurrent(&next);
  EXPECT_FLOAT_EQ(next.masterVolume(), 0.25f) << "a new backend starts at the master volume";
  // The local backend ends with this test, so the fixture's backend must be current again before
  // the sources stop.
  AudioBackend::SetCurrent(&backend);
}

// Deactivating the object costs one stop, and while it is inactive both kinds of play are ignored,
// so the play count stays at 1.
TEST_F(AudioTest, OnlyALiveSourcePlaysAndGoingInactiveStopsIt) {
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend.stopCount(), 1);
  source->Play();
  source->PlayOneShot({"point", 0.2f});
  EXPECT_EQ(backend.playCount(), 1);
}

// The clone is taken while the original plays: it copies the settings, clip and volume, but not
// the playing state or the id.
TEST_F(AudioTest, ACloneIsSilentOnAChannelOfItsOwn) {
  source->Play();
  GameObject& copy = scene.Instantiate(source->gameObject());
  AudioSource* clone = copy.GetComponent<AudioSource>();
  EXPECT_FALSE(clone->isPlaying());
  EXPECT_NE(clone->id(), source->id());
  EXPECT_EQ(clone->clip, source->clip);
  EXPECT_FLOAT_EQ(clone->volume, 0.8f);
}
