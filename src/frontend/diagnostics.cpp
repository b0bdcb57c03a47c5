// Error tallies of the front end and the warning lines on standard error.

#include "frontend/diagnostics.hpp"

#include <cstdio>
#include <string>

#include "support/text.hpp"

namespace frontend {

namespace {

bool before(SourcePos a, SourcePos b) { return a.line < b.line || (a.line == b.line && a.col < b.col); }

// The first position of the tallies that hold errors, earliest in the text.
SourcePos earliest(const ErrorTally& a, const ErrorTally& b) {
  if (a.count == 0) return b.first;
  if (b.count == 0) return a.first;
  return before(b.first, a.first) ? b.first : a.first;
}

}  // namespace

void _count_errors(int32_t* count, SourcePos* first, int32_t n, SourcePos at) {
  if (n <= 0) return;
  if (*count == 0) *first = at;
  *count += n;
}

ErrorTally combined(const ErrorTally& a, const ErrorTally& b) { return {a.count + b.count, earliest(a, b)}; }

void vwarn_at(const char* file, int32_t line, int32_t column, const char* fmt, va_list args) {
  std::string message;
  support::vappendf(message, fmt, args);
  // Standard output first, so the warning lands after what was printed
  // before it when both streams go to one file.
  std::fflush(stdout);
  std::fprintf(stderr, "%s:%d:%d: warning: %s\n", file ? file : "<unknown>", line, column, message.c_str());
}

void warn_at(const char* file, int32_t line, int32_t column, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vwarn_at(file, line, column, fmt, args);
  va_end(args);
}

void warn_parse_report(const char* file, const ParseReport& report) {
  if (!has_errors(report)) return;
  std::string counts;
  if (report.lexical.count > 0) support::appendf(counts, "%d lexical error(s)", report.lexical.count);
  if (report.lexical.count > 0 && report.syntax.count > 0) counts += " and ";
  if (report.syntax.count > 0) support::appendf(counts, "%d syntax error(s)", report.syntax.count);
  SourcePos at = earliest(report.lexical, report.syntax);
  warn_at(file, at.line, at.col + 1, "%s; what could not be read is left out of the program", counts.c_str());
}

}  // namespace frontend
