#pragma once
#include <string>

// The --help text: every option, every script command registered so far, the exit codes.
std::string UsageText(const std::string& program, bool isTapTap);
