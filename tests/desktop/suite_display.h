#pragma once
#include <gtest/gtest.h>

#include <string>

#include "desktop/xvfb_server.h"

// A fixture whose test suite shares one Xvfb server, started before its first test and stopped
// by its process id after its last.
template <class Base = ::testing::Test>
class SuiteDisplay : public Base {
 protected:
  static void SetUpTestSuite() {
    xvfb = new XvfbServer;
    std::string problem;
    ASSERT_TRUE(xvfb->Start(1080, 1920, problem)) << problem;
  }
  static void TearDownTestSuite() {
    delete xvfb;
    xvfb = nullptr;
  }

  static inline XvfbServer* xvfb = nullptr;
};
