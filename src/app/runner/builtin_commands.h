#pragma once

// Registers the script commands every run knows (tap, click, type, key, dump, quit ...).
void RegisterBuiltinCommands();
