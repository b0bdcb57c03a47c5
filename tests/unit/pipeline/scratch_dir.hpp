#pragma once
// A fresh directory per test, removed afterwards; and the same with the
// cache paths sliced to a chosen level.

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"
#include "pipeline/config.hpp"
#include "support/mem.hpp"

namespace build_test {

// The fixture's directory is `root`; path, write, read and exists name
// files relative to it.
class ScratchDir : public ::testing::Test, public harness::TempDir {};

// A scratch directory for tests of the cache layout: pipeline::project_config().slice_level is
// `Level` during the test and 0 again afterwards, as the next test expects.
template <int32_t Level>
class SlicedScratchDir : public ScratchDir {
protected:
  void SetUp() override {
    support::InitLib();
    ScratchDir::SetUp();
    pipeline::project_config().slice_level = Level;
  }
  void TearDown() override {
    pipeline::project_config().slice_level = 0;
    ScratchDir::TearDown();
  }
};

}  // namespace build_test
