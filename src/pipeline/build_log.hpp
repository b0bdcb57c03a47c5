#pragma once
// The logger as the build roads use it: every call is skipped when the run
// has no logger, so the roads never test for one themselves.

#include "support/logger.hpp"

namespace pipeline {

struct Log {
  support::Logger* logger;
  void banner(const char* title) const {
    if (logger) logger->banner(title);
  }
  void info(const char* message, const char* tag) const {
    if (logger) logger->info(message, tag);
  }
  void error(const char* message, const char* tag) const {
    if (logger) logger->error(message, tag);
  }
  void success(const char* message) const {
    if (logger) logger->success(message);
  }
};

}  // namespace pipeline
