#pragma once
#include <nlohmann/json.hpp>

// The "ads" member of the state dump: the state of the run's ad SDK (never the
// app key), with where its banners and native ads are on the screen; null
// outside a run.
nlohmann::json AdsDump();
