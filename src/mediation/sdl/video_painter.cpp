/*
 * Paints one frame of a full-screen video ad from the ShowingVideo it is handed, back to front:
 * backdrop, creative, format caption, then the badge, seconds, close button and progress bar over
 * them. DrawVideo sets the order and calls the small helpers above it. Badge, seconds and close
 * button sit where VideoFrameOf puts them, so a change of layout belongs there and not here.
 * Nothing is kept between frames.
 */
#include <cmath>
#include <string>

#include "mediation/sdl/ad_painters.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/paint.h"
#include "mediation/sdl/video_frame.h"

namespace mediation {
namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
    case AdFormat::AutoRewarded:
      return "奖励视频 · Rewarded video";
    case AdFormat::Interstitial:
      return "插屏广告 · Interstitial";
    default:
      return "广告 · Ad";
  }
}

// Rounds up, so "0s" shows only once the time has run out: 4.2 gives "5s", 0.1 gives "1s", and a
// negative rest gives "0s".
std::string SecondsText(double secondsLeft) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft)))) + "s";
}

void DrawProgress(SDL_Renderer* r, const ShowingVideo& video, int width, int height, int unit) {
  const float barHeight = std::max(2.0f, unit / 6.0f);
  const float y = height - barHeight;
  paint::Fill(r, {0, y, static_cast<float>(width), barHeight}, palette::kPill);
  // A total of zero or less becomes 1 to keep the division defined, and the clamp keeps the bar on
  // the screen: 5 of 20 seconds on a width of 1080 fills 270 pixels.
  const double total = video.secondsTotal > 0 ? video.secondsTotal : 1;
  const float done = static_cast<float>(std::clamp(video.secondsShown / total, 0.0, 1.0));
  paint::Fill(r, {0, y, width * done, barHeight}, palette::kBadge);
}

void DrawClose(SDL_Renderer* r, const AdRect& close) {
  SDL_FRect area = paint::ToFRect(close);
  const float radius = area.w / 2;
  paint::Disc(r, {area.x + radius, area.y + radius}, radius, palette::kCloseButton);
  const float inset = area.w * 0.3f;
  paint::Cross(r, {area.x + inset, area.y + inset, area.w - 2 * inset, area.h - 2 * inset},
               std::max(2.0f, area.w / 10), palette::kMark);
}

}  // namespace

void DrawVideo(const engine::DrawContext& context, const ShowingVideo& video, int width,
               int height) {
  SDL_Renderer* r = context.renderer;
  const VideoFrame frame = VideoFrameOf(width, height);
  // The seconds box is one layout unit high, the shorter screen side / 18 but at least 1: 1080 x
  // 1920 gives 60.
  const int unit = frame.seconds.height;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  paint::Fill(r, {0, 0, w, h}, palette::kVideoBackdrop);
  DrawCreative(context, {w * 0.08f, h * 0.22f, w * 0.84f, h * 0.46f}, video.sourceName,
               video.secondsShown);
  paint::Label(context, FormatName(video.format), unit, {0, h * 0.72f, w, unit * 1.5f},
               engine::TextAlignment::MiddleCenter, palette::kMark);
  DrawAdBadge(context, paint::ToFRect(frame.badge));
  paint::Fill(r, paint::ToFRect(frame.seconds), palette::kPill);
  paint::Label(context, SecondsText(video.secondsLeft), unit * 4 / 5, paint::ToFRect(frame.seconds),
               engine::TextAlignment::MiddleCenter, palette::kMark);
  DrawClose(r, frame.close);
  DrawProgress(r, video, width, height, unit);
}

}  // namespace mediation
