// The traceback-style report of a fatal source error. The report names the
// current file and the node's line and quotes the source line; the fatal
// handler then ends the process (or, in tests, observes the report). The
// default handler follows the traceback with the same error as a source
// diagnostic on standard error: file, line and column, the line and a caret.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/diagnostics.hpp"
#include "support/file.hpp"
#include "support/text.hpp"
#include "translator/core/types.hpp"

namespace translator {

namespace {

// What the error being reported points at, for the default handler.
struct FatalPlace {
  const char* file = nullptr;
  frontend::SourceSpan at{};
  const char* message = nullptr;
};
FatalPlace g_fatal_place;

void print_and_exit(const std::string& report) {
  std::fwrite(report.data(), 1, report.size(), stdout);
  std::fflush(stdout);
  frontend::report(frontend::Severity::kError, g_fatal_place.file, g_fatal_place.at, "%s", g_fatal_place.message);
  std::exit(1);
}

FatalHandler g_fatal_handler = print_and_exit;

}  // namespace

FatalHandler set_fatal_handler(FatalHandler handler) {
  FatalHandler previous = g_fatal_handler;
  g_fatal_handler = handler ? handler : print_and_exit;
  return previous;
}

char* _read_source_line(const char* path, int32_t line) {
  if (!path || line < 1) return nullptr;
  std::string text;
  if (support::read_file(path, text) != support::kFileOk) return nullptr;
  size_t start = 0;
  for (int32_t number = 1; start <= text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) return nullptr;  // an unterminated last line is not a line
    if (number == line) {
      size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
      return support::arena_strndup(text.data() + start, stop - start);
    }
    start = end + 1;
  }
  return nullptr;
}

std::string format_fatal_report(frontend::AST* node, const char* message) {
  const char* file = get_current_file();
  if (!file) file = "<unknown>";
  int32_t line = node ? node->lineno : 0;
  std::string report = "Traceback (most recent call last):\n";
  support::appendf(report, "  File \"%s\", line %d\n", file, line);
  if (line > 0 && std::strcmp(file, "<unknown>") != 0) {
    if (char* source = _read_source_line(file, line)) support::appendf(report, "    %s\n", source);
  }
  support::appendf(report, "SyntaxError: %s\n", message);
  return report;
}

void fatal_error(frontend::AST* node, const char* message) {
  g_fatal_place = {get_current_file(), frontend::span_of(node), message};
  g_fatal_handler(format_fatal_report(node, message));
  std::abort();  // a handler must not return
}

void fatal_type_error(frontend::AST* node, const char* message) { fatal_error(node, message); }

void warn_skipped(frontend::AST* node, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  frontend::vreport(frontend::Severity::kWarning, get_current_file(), frontend::span_of(node), fmt, args);
  va_end(args);
}

}  // namespace translator
