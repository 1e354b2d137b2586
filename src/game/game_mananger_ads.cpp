// The rewarded-ad members of the game controller. The ad quota and the reload timer arrive with
// the mediation layer; until then the start-up load and the auto-loaded video do nothing.
#include "game/game_mananger.h"

void GameMananger::InitAd() {}

void GameMananger::PlayAutoVideoAd() {}
