/*
 * Feeds pillar pairs into the game from a pool. The task begun in Start loops on a timer, and a
 * tick that finds a running game and ZhuZiIsMove set either restarts an idle pair or clones a new
 * one. A pair's canMove doubles as its in-use mark, so stopping or parking a pair also makes it
 * available for the next spawn.
 */
#include "game/zhu_zi_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/game_mananger.h"
#include "game/zhu_zi_script.h"

void ZhuZiController::Start() {
  zhuZiList.clear();
  StartTask(SpawnZhuZi());
}

engine::Task ZhuZiController::SpawnZhuZi() {
  for (;;) {
    co_await engine::WaitForSeconds{SpawnTime};
    if (gm && gm->isGameStart && ZhuZiIsMove) SpawnOneZhuZi();
  }
}

void ZhuZiController::SpawnOneZhuZi() {
  // Below three pairs a new one is cloned even if another stands idle.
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

void ZhuZiController::StartMove() { ZhuZiIsMove = true; }

void ZhuZiController::StopMove() {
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
