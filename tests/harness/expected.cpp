// Comparison with stored expectations: a mismatch names the file, the line
// of the first difference and a few lines of both texts around it, and
// says how to accept the new output.

#include "harness/expected.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "support/file.hpp"

namespace harness {

namespace fs = std::filesystem;

namespace {

// Turns a stored text and a produced one into a pass, a rewrite or a failure message. The two
// builders, one for a whole file and one for a source's exit line, read the file and fill an
// Expectation with the two texts to compare plus the full content to write back. Settling compares
// first, then rewrites if allowed, and only otherwise formats the difference.
constexpr std::string_view kExitMarker = "# exit:";
constexpr size_t kContextLines = 4;

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // The newline stays with its line, so "a\nb" splits into "a\n" and "b", and a missing final
    // newline counts as a difference. The views point into the caller's text, which must outlive
    // them.
    size_t take = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, take));
    text.remove_prefix(take);
  }
  return lines;
}

void show_lines(std::ostringstream& out, char sign, const std::vector<std::string_view>& lines, size_t from) {
  for (size_t i = from; i < lines.size() && i < from + kContextLines; ++i) {
    std::string_view line = lines[i];
    bool ends = !line.empty() && line.back() == '\n';
    out << sign << ' ' << (ends ? line.substr(0, line.size() - 1) : line) << (ends ? "\n" : " (no newline at end)\n");
  }
}

// Where two texts first part, shown as lines of each from there on.
std::string first_difference(const std::string& expected, const std::string& actual) {
  std::vector<std::string_view> want = lines_of(expected);
  std::vector<std::string_view> got = lines_of(actual);
  // Only the expected side loses its last character; the newline of `actual` ends the message.
  // "3\n" against "1\n" gives "expected 3, got 1\n".
  if (want.size() == 1 && got.size() == 1) return "expected " + expected.substr(0, expected.size() - 1) + ", got " + actual;
  size_t line = std::mismatch(want.begin(), want.end(), got.begin(), got.end()).first - want.begin();
  std::ostringstream out;
  out << "first difference at line " << line + 1 << " (- expected, + actual):\n";
  show_lines(out, '-', want, line);
  show_lines(out, '+', got, line);
  return out.str();
}

// The source with its first line stating `exit` ("# exit: N"), put in
// front when the source has none.
std::string with_exit_line(const std::string& source, int exit) {
  std::string line = std::string(kExitMarker) + " " + std::to_string(exit) + "\n";
  if (source.compare(0, kExitMarker.size(), kExitMarker) != 0) return line + source;
  size_t end = source.find('\n');
  return line + (end == std::string::npos ? std::string() : source.substr(end + 1));
}

}  // namespace

std::string read_text(const fs::path& path) {
  std::string text;
  support::read_file(path.c_str(), text);
  return text;
}

bool updating() {
  const char* value = std::getenv("KESTAVO_UPDATE_GOLDEN");
  return value && std::string_view(value) == "1";
}

Expectation whole_file(const fs::path& file, std::string actual) {
  Expectation e;
  e.what = "the output does not match " + file.string();
  e.file = file;
  // Kept apart from the text because a missing file also reads as empty and would otherwise match
  // empty output.
  e.file_exists = fs::exists(file);
  e.expected = read_text(file);
  // Must copy before the next line moves `actual` away.
  e.stored = actual;
  e.actual = std::move(actual);
  return e;
}

int stated_exit(const std::string& source_text) {
  if (source_text.compare(0, kExitMarker.size(), kExitMarker) != 0) return 0;
  // atoi skips the space and stops at the newline; a marker without digits gives 0.
  return std::atoi(source_text.c_str() + kExitMarker.size());
}

Expectation exit_line(const fs::path& source, int actual) {
  std::string text = read_text(source);
  Expectation e;
  e.what = "the exit code does not match the first line of " + source.string();
  e.file = source;
  e.expected = std::to_string(stated_exit(text)) + "\n";
  e.actual = std::to_string(actual) + "\n";
  e.stored = with_exit_line(text, actual);
  return e;
}

std::string settle(const Expectation& e) {
  if (e.file_exists && e.expected == e.actual) return "";
  // Comes before the missing-file check, so updating also creates files that don't exist yet.
  if (updating() && e.rewritable) {
    if (support::write_file(e.file.c_str(), e.stored) == support::kFileOk) return "";
    return "cannot write " + e.file.string() + "\n";
  }
  if (!e.file_exists) return e.file.string() + " is missing (KESTAVO_UPDATE_GOLDEN=1 writes it)\n";
  return e.what + ": " + first_difference(e.expected, e.actual) +
         "(KESTAVO_UPDATE_GOLDEN=1 accepts the new output)\n";
}

}  // namespace harness
