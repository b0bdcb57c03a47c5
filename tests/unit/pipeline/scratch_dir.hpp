#pragma once
// A fresh directory per test, removed afterwards, with small file helpers;
// and the same with the cache paths sliced to a chosen level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pipeline/config.hpp"
#include "support/mem.hpp"

namespace build_test {

class ScratchDir : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestavo_build_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::string path(const std::string& relative) const { return root + "/" + relative; }

  void write(const std::string& relative, const std::string& content) const {
    std::filesystem::path p = path(relative);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  std::string read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  bool exists(const std::string& relative) const { return std::filesystem::exists(path(relative)); }

  std::string root;
};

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
