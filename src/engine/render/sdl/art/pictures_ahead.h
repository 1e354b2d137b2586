#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sdl/art/picture.h"

namespace engine::art {

// Pictures drawn on a worker thread before they are first needed: those of a run's first screen,
// while the window's renderer is made (tens of milliseconds of the driver's own set-up). The
// worker only draws; the main thread takes each picture when it makes its texture. A page draws
// nothing ahead: there a wait would hold up the browser's own thread.
namespace pictures_ahead {

// Starts drawing NAMES in turn (no thread when there are none); pictures still untaken from an
// earlier start are dropped.
void Start(std::vector<std::string> names);
// The picture NAME, drawn ahead (after waiting for the worker, if it is at it still), once;
// nothing for a name that was not asked for, or was taken already.
std::optional<Picture> Take(std::string_view name);
// Waits for the worker and drops what was not taken.
void Finish();

}  // namespace pictures_ahead
}  // namespace engine::art
