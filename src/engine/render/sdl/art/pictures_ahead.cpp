#include "engine/render/sdl/art/pictures_ahead.h"

#include <future>

#include "engine/render/sdl/art/art_catalogue.h"

namespace engine::art::pictures_ahead {
namespace {

struct Order {
  std::string name;
  std::promise<std::optional<Picture>> drawn;
  std::future<std::optional<Picture>> ready = drawn.get_future();
};

// The worker is declared last, so that it is waited for before the orders go.
struct Drawing {
  std::vector<Order> orders;
  std::future<void> worker;
};

Drawing& Current() {
  PictureNames();  // the catalogue is made first, so that it goes after the drawing's worker
  static Drawing drawing;
  return drawing;
}

}  // namespace

void Start([[maybe_unused]] std::vector<std::string> names) {
  Finish();
#ifndef __EMSCRIPTEN__
  if (names.empty()) return;  // no worker for nothing
  Drawing& d = Current();
  d.orders = std::vector<Order>(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) d.orders[i].name = std::move(names[i]);
  d.worker = std::async(std::launch::async, [&orders = d.orders] {
    for (Order& o : orders) o.drawn.set_value(DrawPicture(o.name));
  });
#endif
}

std::optional<Picture> Take(std::string_view name) {
  for (Order& o : Current().orders) {
    if (o.name == name && o.ready.valid()) return o.ready.get();
  }
  return std::nullopt;
}

void Finish() {
  Drawing& d = Current();
  if (d.worker.valid()) d.worker.get();
  d.orders.clear();
}

}  // namespace engine::art::pictures_ahead
