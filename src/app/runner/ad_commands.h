#pragma once

// Registers the script command "ad": the showing ad closed or clicked, later
// loads filled or not, later shows played or failed.
void RegisterAdCommands();
