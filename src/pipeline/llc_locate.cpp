// Resolving the built-in IR compiler by asking candidates for their version.

#include "pipeline/llc_locate.hpp"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ir/line.hpp"
#include "pipeline/cache_file.hpp"
#include "pipeline/tool_run.hpp"
#include "support/dir.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

// Highest versioned name tried.
constexpr int kNewestLlvmMajorTried = 40;

// Where starting `program` finds it: the path itself, or the first
// directory of PATH that holds it as an executable file; nothing when it
// is not there. Asking a name that is not there for its version costs a
// process start; most of the names tried are not there.
std::optional<std::string> find_program(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    std::string dir(dirs.substr(start, end - start));
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (support::is_file(candidate.c_str()) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// The versions tools reported in earlier runs (kToolProbesName in the
// directory given to keep_tool_probes_in), one line per executable file:
// its stamp (size and modification time), a tab, the major version, a tab
// and its resolved path. A file whose stamp is still the same is not asked
// again: every build of a project would otherwise start each tool once just
// to read its version.
class ToolProbes {
public:
  void keep_in(const std::string& dir) {
    std::lock_guard<std::mutex> hold(mutex_);
    path_ = dir + "/" + kToolProbesName;
    known_.clear();
    std::optional<std::string> text = read_cache_file(path_);
    if (!text) return;
    for (std::string_view line : ir::split_lines(*text)) {
      size_t first = line.find('\t');
      size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
      if (second == std::string_view::npos) continue;
      std::string_view digits = line.substr(first + 1, second - first - 1);
      int major = 0;
      auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), major);
      if (problem == std::errc() && end == digits.data() + digits.size() && major > 0)
        known_[std::string(line.substr(second + 1))] = {std::string(line.substr(0, first)), major};
    }
  }

  // The major version of each program (found at the path beside it), in
  // order; the ones whose file is new or changed are asked, all at once.
  std::vector<int> majors_of(const std::vector<std::pair<std::string, std::string>>& programs) {
    std::lock_guard<std::mutex> hold(mutex_);
    std::vector<int> majors(programs.size(), 0);
    std::vector<std::pair<std::string, std::string>> stamped(programs.size());  // resolved path, stamp
    std::vector<std::thread> asking;
    for (size_t i = 0; i < programs.size(); i++) {
      std::error_code error;
      std::string resolved = std::filesystem::canonical(programs[i].second, error).string();
      std::string stamp = error ? std::string() : support::file_stamp(resolved.c_str());
      auto known = known_.find(resolved);
      if (!path_.empty() && !stamp.empty() && known != known_.end() && known->second.stamp == stamp) {
        majors[i] = known->second.major;
        continue;
      }
      stamped[i] = {resolved, stamp};
      asking.emplace_back([&majors, &programs, i] { majors[i] = llvm_major_version(programs[i].first); });
    }
    for (std::thread& thread : asking) thread.join();
    bool learned = false;
    for (size_t i = 0; i < programs.size(); i++) {
      if (stamped[i].second.empty() || majors[i] <= 0) continue;
      known_[stamped[i].first] = {stamped[i].second, majors[i]};
      learned = true;
    }
    if (learned && !path_.empty()) {
      std::string text;
      for (const auto& [file, probe] : known_)
        text += probe.stamp + "\t" + std::to_string(probe.major) + "\t" + file + "\n";
      write_cache_file(path_, text);
    }
    return majors;
  }

private:
  struct Probe {
    std::string stamp;
    int major = 0;
  };
  std::mutex mutex_;   // a lookup may run in the background (start_looking_up)
  std::string path_;  // empty: nothing kept, every tool is asked
  std::map<std::string, Probe> known_;
};

ToolProbes& tool_probes() {
  static ToolProbes probes;
  return probes;
}

// `name` itself first, then the versioned names from the newest down.
std::optional<std::string> locate_llvm_tool(const std::string& name) {
  std::vector<std::pair<std::string, std::string>> candidates;
  auto consider = [&](const std::string& program) {
    if (std::optional<std::string> found = find_program(program)) candidates.emplace_back(program, *found);
  };
  consider(name);
  for (int major = kNewestLlvmMajorTried; major >= kMinLlvmMajor; major--)
    consider(support::format("%s-%d", name.c_str(), major));
  std::vector<int> majors = tool_probes().majors_of(candidates);
  for (size_t i = 0; i < candidates.size(); i++)
    if (majors[i] >= kMinLlvmMajor) return candidates[i].first;
  return std::nullopt;
}

}  // namespace

int llvm_major_version(const std::string& program) {
  support::CompletedProcess* result = run_tool({program, "--version"});
  if (!result || result->returncode != 0 || !result->stdout_text) return 0;
  return parse_llvm_major(std::string_view(result->stdout_text, result->stdout_len));
}

int parse_llvm_major(std::string_view version_output) {
  for (std::string_view marker : {"LLVM version ", "clang version "}) {
    size_t at = version_output.find(marker);
    if (at == std::string_view::npos) continue;
    int major = 0;
    for (size_t i = at + marker.size(); i < version_output.size() && version_output[i] >= '0' && version_output[i] <= '9'; i++)
      major = major * 10 + (version_output[i] - '0');
    return major;
  }
  return 0;
}

namespace {

// Each name's lookup, started once per run.
class ToolLookups {
public:
  std::shared_future<std::optional<std::string>> of(const std::string& name, std::launch how) {
    std::lock_guard<std::mutex> hold(mutex_);
    auto found = started_.find(name);
    if (found == started_.end())
      found = started_.emplace(name, std::async(how, [name] { return locate_llvm_tool(name); }).share()).first;
    return found->second;
  }

private:
  std::mutex mutex_;
  std::map<std::string, std::shared_future<std::optional<std::string>>> started_;
};

ToolLookups& tool_lookups() {
  static ToolLookups lookups;
  return lookups;
}

}  // namespace

std::optional<std::string> llvm_tool_command(const std::string& name) {
  return tool_lookups().of(name, std::launch::deferred).get();
}

void start_looking_up(const std::string& name) { tool_lookups().of(name, std::launch::async); }

void keep_tool_probes_in(const std::string& dir) { tool_probes().keep_in(dir); }

std::optional<std::string> ir_compiler_command(const char* configured) {
  if (configured) return std::string(configured);
  std::optional<std::string> resolved = llvm_tool_command("llc");
  if (!resolved)
    support::print("[LLC] 未找到 LLVM %d 或更新版本的 llc（本编译器生成的 IR 需要 LLVM %d+；Debian 上请安装 \"llvm-19\" 软件包，它提供 llc-19）\n",
                   kMinLlvmMajor, kMinLlvmMajor);
  return resolved;
}

}  // namespace pipeline
