#pragma once
#include <cstdio>

// The last line of every benchmark: its figure, its goal and the ratio of the two, in a form that
// scripts/perf-report reads back, e.g.
//   goal: main scene frames/s 104000.00 (goal >= 100000.00, ratio 1.04)
// LOWERISBETTER tells which side of the goal is met.
inline void PrintGoalLine(const char* figure, double value, double goal, bool lowerIsBetter) {
  std::printf("goal: %s %.2f (goal %s %.2f, ratio %.2f)\n", figure, value,
              lowerIsBetter ? "<=" : ">=", goal, goal != 0 ? value / goal : 0.0);
  std::fflush(stdout);
}
