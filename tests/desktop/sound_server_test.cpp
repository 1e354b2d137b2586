// The windowed game heard through a PulseAudio server of the test's own: its flap, point and
// death sounds reach the server's sink at the moments the state dumps say they happened,
// nothing does once the sound is switched off, and a tone on the server's microphone makes the
// voice bird rise where silence lets it fall. The recordings and dumps stay in
// HB_TEST_WORK_DIR/desktop/sound/<test>/.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/background_process.h"
#include "desktop/game_process.h"
#include "desktop/pulse_server.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"
#include "engine/audio/sdl/synth/sound_catalogue.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kRate = PulseServer::kSpeakerRate;  // of the recording and of the game's clips
constexpr int kStep = 4;                          // sounds are compared at a quarter of it
constexpr double kLowRate = static_cast<double>(kRate) / kStep;
static_assert(kRate == engine::synth::kSampleRate);

using Samples = std::vector<float>;

Samples Quarter(const Samples& in) {
  Samples out(in.size() / kStep);
  for (std::size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int k = 0; k < kStep; ++k) sum += in[i * kStep + k];
    out[i] = sum / kStep;
  }
  return out;
}

// A raw recording of 16-bit little-endian mono samples, at a quarter of its rate.
Samples ReadRecording(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  Samples samples;
  for (char b[2]; in.read(b, 2);) {
    const auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(b[0]) |
                                                 static_cast<std::uint8_t>(b[1]) << 8);
    samples.push_back(value / 32768.0f);
  }
  return Quarter(samples);
}

std::size_t Index(double seconds, std::size_t size) {
  return std::min(size, static_cast<std::size_t>(std::max(0.0, seconds * kLowRate)));
}

// The root mean square of the recording over [FROM, TO) seconds.
double Rms(const Samples& rec, double from, double to) {
  const std::size_t a = Index(from, rec.size()), b = Index(to, rec.size());
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) sum += rec[i] * rec[i];
  return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

struct Match {
  double at = 0;     // where the clip starts in the recording, seconds
  double score = 0;  // normalised correlation: 1 for the clip exactly, about 0 for another sound
};

// How well the game's clip SOUND explains the recording from START on: normalised correlation.
double Score(const Samples& rec, const Samples& sound, double soundEnergy, std::size_t start) {
  double dot = 0, energy = 0;
  for (std::size_t i = 0; i < sound.size() && start + i < rec.size(); ++i) {
    dot += rec[start + i] * sound[i];
    energy += rec[start + i] * rec[start + i];
  }
  return energy > 0 ? dot / std::sqrt(energy * soundEnergy) : 0;
}

// Where the game's clip CLIP best explains the recording, for starts within [FROM, TO) seconds;
// with FIRST_ABOVE, the first place where it does better than that.
Match FindClip(const Samples& rec, const std::string& clip, double from, double to,
               double firstAbove = 2) {
  const Samples sound = Quarter(*engine::synth::Synthesize(clip));
  double soundEnergy = 0;
  for (float s : sound) soundEnergy += s * s;
  Match best;
  std::size_t last = Index(to, rec.size());
  for (std::size_t start = Index(from, rec.size()); start < last; ++start) {
    const double score = Score(rec, sound, soundEnergy, start);
    if (score > best.score) best = {start / kLowRate, score};
    if (score > firstAbove)
      last = std::min(last, start + static_cast<std::size_t>(0.02 * kLowRate));
  }
  return best;
}

// What the dumps taken every tenth of a second say of the run.
struct Moment {
  double realtime;
  std::string score;
  bool birdSimulated;
  float birdY, birdVelocityY;
  int mute;
};

// Writes what the sound server's microphone hears, in real time: a 300 Hz tone at half the full
// scale while LOUD, else silence. Samples the server does not take in time are lost, as they
// would be to a real microphone.
class MicrophoneFeed {
 public:
  explicit MicrophoneFeed(const fs::path& pipe)
      : fd_(open(pipe.c_str(), O_WRONLY | O_NONBLOCK)), thread_([this] { Run(); }) {}
  ~MicrophoneFeed() {
    done_ = true;
    thread_.join();
    if (fd_ >= 0) close(fd_);
  }
  std::atomic<bool> loud{false};

 private:
  void Run() {
    constexpr int kRate = PulseServer::kMicrophoneRate;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t written = 0;
    std::vector<std::int16_t> block;
    while (!done_) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const auto due = static_cast<std::int64_t>(elapsed * kRate) + kRate / 50;  // 20 ms ahead
      block.clear();
      for (; written < due; ++written) {
        const double phase = 2 * M_PI * 300 * static_cast<double>(written) / kRate;
        block.push_back(loud ? static_cast<std::int16_t>(16384 * std::sin(phase)) : 0);
      }
      if (fd_ >= 0 && !block.empty()) {
        [[maybe_unused]] ssize_t ignored = write(fd_, block.data(), block.size() * sizeof block[0]);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  int fd_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// The parameter: the renderer of the windowed runs.
class SoundServerTest : public XvfbSuite {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = fs::path(HB_TEST_WORK_DIR) / "desktop/sound" / name.substr(0, name.find('/'));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string problem;
    ASSERT_TRUE(pulse.Start(problem)) << problem;
  }

  // SCRIPT with a dump every tenth of a second from 1.0 s to END, then a quit.
  std::string WithDumps(std::string script, int endTenths) {
    for (int t = 10; t <= endTenths; ++t) {
      script +=
          std::to_string(t / 10) + "." + std::to_string(t % 10) + " dump " + DumpPath(t) + "\n";
    }
    return script + std::to_string(endTenths / 10) + "." + std::to_string(endTenths % 10) +
           "5 quit\n";
  }
  std::string DumpPath(int tenths) const {
    return (dir / ("at-" + std::to_string(tenths) + ".json")).string();
  }
  Moment At(int tenths) const {
    std::ifstream in(DumpPath(tenths));
    const json dump = json::parse(in);
    Moment m{dump["realtime"], "", false, 0, 0, dump["prefs"].value("Mute", 0)};
    for (const json& o : dump["objects"]) {
      if (o["path"] == "Canvas/score/scoreText") m.score = o["text"];
      if (o["path"] == "Bird0") {
        m.birdSimulated = o["simulated"];
        m.birdY = o["position"][1];
        m.birdVelocityY = o["velocity"][1];
      }
    }
    return m;
  }
  // The windowed game on the test's sound server, started with SCRIPT (the game's run ends
  // before this returns); DURING runs meanwhile.
  GameRun Play(
      const std::string& script, const std::function<void()>& during = [] {}) {
    std::ofstream(dir / "script.txt") << script;
    std::map<std::string, std::string> env = pulse.ClientEnvironment();
    env.emplace("DISPLAY", xvfb->display());
    env.emplace("HOVERBIRDS_RENDERER", GetParam());
    env.merge(SanitizerSettings(GetParam()));
    auto run = std::async(std::launch::async, [&] {
      return RunGameProcess(
          {"--script", (dir / "script.txt").string(), "--prefs", (dir / "prefs.json").string(),
           "--log", (dir / "game.log").string(), "--seed", "7"},
          env, 90);
    });
    during();
    return run.get();
  }
  // Plays SCRIPT while what the speaker plays is recorded; the recording.
  Samples PlayRecorded(const std::string& script) {
    BackgroundProcess recorder;
    std::string problem;
    const fs::path raw = dir / "speaker.raw";
    EXPECT_TRUE(recorder.Start(
        {"sh", "-c", "exec cat " + pulse.SpeakerPipe().string() + " > " + raw.string()}, {},
        (dir / "recorder.log").string(), problem))
        << problem;
    GameRun run = Play(script);
    EXPECT_EQ(run.code, 0) << run.err;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the last sound's tail
    recorder.Stop();
    return ReadRecording(raw);
  }
  // Waits until the dump at TENTHS is written; false when the run ends first.
  bool AwaitDump(int tenths, double limitSeconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!fs::exists(DumpPath(tenths))) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  PulseServer pulse;
  fs::path dir;
};

// Where the recording stands when the game's clock shows 0: the first flap, at the TAP, is the
// game's first sound.
double RecordingOffset(const Samples& rec, const Moment& tap) {
  const Match flap = FindClip(rec, "swoosh", 0, 1e9, 0.6);
  EXPECT_GT(flap.score, 0.6) << "no flap reached the sound server";
  return flap.at - tap.realtime;
}

}  // namespace

TEST_P(SoundServerTest, FlapPointAndDeathSoundWhenTheDumpsSayTheyHappened) {
  const Samples rec = PlayRecorded(WithDumps(
      "0.5 click PlayButton\n1.0 tap 270 300\n1.5 autopilot on\n4.5 autopilot off\n", 75));
  const double offset = RecordingOffset(rec, At(10));
  // The dump before an event and the first after it bound the event's moment; the sound
  // server's latency may drift by a little from that of the first flap.
  auto expectHeard = [&](const std::string& clip, auto happened) {
    int t = 11;
    while (t <= 75 && !happened(At(t))) ++t;
    ASSERT_LE(t, 75) << clip << ": the event never happened";
    const double from = At(t - 1).realtime + offset - 0.15, to = At(t).realtime + offset + 0.15;
    EXPECT_GT(FindClip(rec, clip, from, to).score, 0.8)
        << "no " << clip << " between " << from << " and " << to << " s of the recording";
  };
  expectHeard("point", [](const Moment& m) { return m.score == "1"; });
  expectHeard("die", [](const Moment& m) { return !m.birdSimulated; });
}

TEST_P(SoundServerTest, NothingReachesTheServerOnceTheSoundIsOff) {
  const Samples rec = PlayRecorded(WithDumps(
      "0.5 click PlayButton\n1.0 tap 270 300\n1.5 autopilot on\n1.6 click SoundButton\n", 40));
  const double offset = RecordingOffset(rec, At(10));
  int off = 16;
  while (off < 25 && At(off).mute != 1) ++off;
  ASSERT_LT(off, 25) << "the sound button switched the sound off";
  int flaps = 0;  // that would have been heard
  for (int t = off + 2; t <= 40; ++t) flaps += At(t).birdVelocityY > 3;
  ASSERT_GT(flaps, 0);
  const double from = At(off).realtime + offset + 0.1, to = At(40).realtime + offset;
  ASSERT_GE(rec.size() / kLowRate, to) << "the recording ends early";
  EXPECT_LT(Rms(rec, from, to), 0.001);
}

TEST_P(SoundServerTest, AToneOnTheMicrophoneRaisesTheVoiceBirdAndSilenceLetsItFall) {
  std::ofstream(dir / "prefs.json") << R"({"model": 0})";
  MicrophoneFeed microphone(pulse.MicrophonePipe());
  GameRun run = Play(WithDumps("0.5 click PlayButton\n1.0 tap 270 300\n", 30), [&] {
    EXPECT_TRUE(AwaitDump(12, 60));
    microphone.loud = true;
    EXPECT_TRUE(AwaitDump(20, 60));
    microphone.loud = false;
  });
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_GT(At(20).birdY, At(13).birdY + 0.5) << "the tone raises the bird";
  EXPECT_LT(At(30).birdY, At(23).birdY - 0.5) << "silence lets it fall";
}

INSTANTIATE_TEST_SUITE_P(Renderer, SoundServerTest, ::testing::Values("software"));
