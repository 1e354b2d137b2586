/*
 * Runs a coroutine as spawn clock and keeps the pieces it brings in. A piece with canMove false
 * counts as free, so spawning, freezing and parking all work through that flag, and pieces stay in
 * zhuZiList for reuse. Movers and PlaceMovers save and restore the moving ones in list order.
 */
#include "game/zhu_zi_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/game_mananger.h"
#include "game/zhu_zi_script.h"

void ZhuZiController::Start() {
  zhuZiList.clear();
  StartTask(SpawnZhuZi(SpawnTime));
}

engine::Task ZhuZiController::SpawnZhuZi(double firstWait) {
  // Set before the wait, so SecondsToNextTick has an answer while the coroutine sleeps.
  nextTick_ = engine::Time::time() + firstWait;
  for (;;) {
    co_await engine::WaitUntilGameTime{nextTick_, SpawnTime};
    // A tick without a running game spawns nothing, but the clock goes on.
    if (gm && gm->isGameStart && ZhuZiIsMove) SpawnOneZhuZi();
    nextTick_ = engine::Time::time() + SpawnTime;
  }
}

double ZhuZiController::SecondsToNextTick() const { return nextTick_ - engine::Time::time(); }

void ZhuZiController::RestartClock(double secondsToNextTick) {
  // The old task has to end first, or two clocks would spawn and both write nextTick_.
  StopAllTasks();
  StartTask(SpawnZhuZi(secondsToNextTick));
}

void ZhuZiController::SpawnOneZhuZi() {
  // From an empty list the first three spawns clone; later ones take the first free piece and
  // clone only when none is free.
  if (zhuZiList.size() >= kMinPool) {
    for (ZhuZiScript* pair : zhuZiList) {
      if (!pair->canMove) {
        pair->RandomHeight();
        pair->canMove = true;
        return;
      }
    }
  }
  if (!ZhuZiPrefab) return;
  engine::GameObject& copy = gameObject().scene().Instantiate(*ZhuZiPrefab, ZhuZis);
  auto* pair = copy.GetComponent<ZhuZiScript>();
  if (!pair) return;
  pair->RandomHeight();
  zhuZiList.push_back(pair);
}

std::vector<ZhuZiController::Mover> ZhuZiController::Movers() const {
  std::vector<Mover> movers;
  for (const ZhuZiScript* piece : zhuZiList) {
    if (!piece->canMove || piece->gameObject().isDestroyed()) continue;
    Mover m{piece->transform().localPosition().x, piece->transform().localPosition().y, 0};
    const auto& children = piece->transform().children();
    // The mask holds 32 children. With children 0 and 2 active it is 1 | 4 = 5.
    for (std::size_t i = 0; i < children.size() && i < 32; ++i) {
      if (children[i]->gameObject().activeSelf()) m.shownChildren |= 1u << i;
    }
    movers.push_back(m);
  }
  return movers;
}

void ZhuZiController::PlaceMovers(const std::vector<Mover>& movers) {
  // Parking comes first, so pieces left over after the last mover stay idle.
  ReleaseZhuZi();
  std::size_t next = 0;
  for (const Mover& m : movers) {
    while (next < zhuZiList.size() && zhuZiList[next]->gameObject().isDestroyed()) ++next;
    if (next == zhuZiList.size()) {
      if (!ZhuZiPrefab) return;
      engine::GameObject& copy = gameObject().scene().Instantiate(*ZhuZiPrefab, ZhuZis);
      auto* made = copy.GetComponent<ZhuZiScript>();
      if (!made) return;
      zhuZiList.push_back(made);
    }
    ZhuZiScript& piece = *zhuZiList[next++];
    piece.transform().SetLocalPosition({m.x, m.y, 0});
    piece.canMove = true;
    const auto& children = piece.transform().children();
    for (std::size_t i = 0; i < children.size() && i < 32; ++i) {
      children[i]->gameObject().SetActive((m.shownChildren >> i) & 1u);
    }
  }
}

void ZhuZiController::StartMove() { ZhuZiIsMove = true; }

void ZhuZiController::StopMove() {
  // Frozen pairs count as free, so with spawning left on the next tick would send one back to the
  // entry.
  ZhuZiIsMove = false;
  for (ZhuZiScript* pair : zhuZiList) pair->canMove = false;
}

void ZhuZiController::ReleaseZhuZi() {
  for (ZhuZiScript* pair : zhuZiList) {
    if (!pair->gameObject().isDestroyed()) pair->Reset();
  }
}

void ZhuZiController::ReleaseAllZhuZi() {
  for (ZhuZiScript* pair : gameObject().GetComponentsInChildren<ZhuZiScript>()) {
    if (!pair->gameObject().isDestroyed()) pair->Reset();
  }
}

void ZhuZiController::Goon() {
  ReleaseAllZhuZi();
  ZhuZiIsMove = true;
}
