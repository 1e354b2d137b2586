#pragma once
#include <gtest/gtest.h>

#include <string>

#include "desktop/xvfb_server.h"

// A suite of windowed runs, one per renderer (the parameter: "software" or "accelerated"),
// sharing one Xvfb server with a screen larger than the window.
class XvfbSuite : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    xvfb = new XvfbServer;
    std::string problem;
    ASSERT_TRUE(xvfb->Start(1080, 1920, problem)) << problem;
  }
  static void TearDownTestSuite() {
    delete xvfb;  // stops the server by its process id
    xvfb = nullptr;
  }

  static inline XvfbServer* xvfb = nullptr;
};
