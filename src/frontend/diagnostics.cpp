// Error tallies of the front end and the warning lines on standard error.

#include "frontend/diagnostics.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "frontend/ast.hpp"
#include "support/console.hpp"
#include "support/file.hpp"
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

void _add_message(MessageList* list, support::MemManager* alloc, SourceSpan at, std::string_view text) {
  if (!list || !alloc) return;
  auto* message = static_cast<SyntaxMessage*>(support::manager_calloc(alloc, 1, sizeof(SyntaxMessage)));
  auto* copy = static_cast<char*>(support::manager_calloc(alloc, 1, text.size() + 1));
  if (!message || !copy) return;
  std::memcpy(copy, text.data(), text.size());
  message->at = at;
  message->text = copy;
  if (list->tail) list->tail->next = message;
  else list->head = message;
  list->tail = message;
  ++list->count;
}

ErrorTally combined(const ErrorTally& a, const ErrorTally& b) { return {a.count + b.count, earliest(a, b)}; }

namespace {

bool g_warnings_as_errors = false;
int32_t g_error_count = 0;

// The last file a report read, kept whole: reports come in runs per file.
// Its size and modification time tell when it must be read again.
struct SourceCache {
  std::string path;
  std::string text;
  bool readable = false;
  off_t size = -1;
  struct timespec modified {};
};

bool same_time(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

SourceCache& source_cache() {
  static SourceCache cache;
  return cache;
}

// Line `line` (1-based) of `path` without its line break; false when the
// file cannot be read or is shorter. A last line without a line break counts.
bool source_line(const char* path, int32_t line, std::string& out) {
  if (!path || line < 1) return false;
  SourceCache& cache = source_cache();
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  if (cache.path != path || cache.size != st.st_size || !same_time(cache.modified, st.st_mtim)) {
    cache.path = path;
    cache.size = st.st_size;
    cache.modified = st.st_mtim;
    cache.text.clear();
    cache.readable = support::read_file(path, cache.text) == support::kFileOk;
  }
  if (!cache.readable) return false;
  const std::string& text = cache.text;
  size_t start = 0;
  for (int32_t number = 1; number < line; ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) return false;
    start = end + 1;
  }
  if (start >= text.size()) return false;
  size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  if (end > start && text[end - 1] == '\r') --end;
  out.assign(text, start, end - start);
  return true;
}

constexpr int32_t kTabStop = 8;

// Bytes of the well-formed UTF-8 sequence at `i` (2 to 4), or 0 when the
// byte there starts none: a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a sequence cut short.
size_t utf8_sequence_at(const std::string& text, size_t i) {
  auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  unsigned lead = byte(i);
  size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (length == 0) return 0;
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

// A byte that prints as itself on a terminal: printable ASCII.
bool is_plain(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// A source line as a report shows it, and the shown column of every byte
// offset up to its end (the offset just past it included). Tabs widen to
// the next tab stop; a UTF-8 letter takes one column; every other byte
// that would not print as itself (NUL, control bytes, bytes of no valid
// UTF-8 sequence) is shown as \xNN, so no such byte of a source reaches the
// terminal raw.
struct ShownLine {
  std::string text;
  std::vector<int32_t> columns;
};

ShownLine show_line(const std::string& line_text) {
  ShownLine shown;
  shown.columns.resize(line_text.size() + 1);
  int32_t column = 0;
  for (size_t i = 0; i < line_text.size();) {
    auto c = static_cast<unsigned char>(line_text[i]);
    shown.columns[i] = column;
    if (c == '\t') {
      int32_t next = column / kTabStop * kTabStop + kTabStop;
      shown.text.append(static_cast<size_t>(next - column), ' ');
      column = next;
      ++i;
    } else if (is_plain(c)) {
      shown.text += static_cast<char>(c);
      ++column;
      ++i;
    } else if (size_t length = c >= 0x80 ? utf8_sequence_at(line_text, i) : 0) {
      for (size_t k = 1; k < length; ++k) shown.columns[i + k] = column;
      shown.text.append(line_text, i, length);
      ++column;
      i += length;
    } else {
      shown.text += support::format("\\x%02x", c);
      column += 4;
      ++i;
    }
  }
  shown.columns[line_text.size()] = column;
  return shown;
}

// The shown column of byte offset `col`; bytes past the end of the line
// (a position at the line break) continue one column each.
int32_t shown_column(const std::vector<int32_t>& columns, int32_t col) {
  int32_t last = static_cast<int32_t>(columns.size()) - 1;
  if (col <= last) return columns[std::max(col, 0)];
  return columns[last] + (col - last);
}

const char* severity_word(Severity severity) { return severity == Severity::kError ? "error" : "warning"; }

// Escapes around the coloured parts; empty strings when colour is off.
struct Palette {
  const char* severity;
  const char* caret;
  const char* reset;
};

Palette palette(Severity severity, bool colour) {
  if (!colour) return {"", "", ""};
  return {severity == Severity::kError ? "\x1b[1;31m" : "\x1b[1;35m", "\x1b[1;32m", "\x1b[0m"};
}

std::string compose(Severity severity, const char* file, SourceSpan at, const std::string& message, bool colour) {
  Palette p = palette(severity, colour);
  std::string out = support::format("%s:%d:%d: %s%s:%s %s\n", file ? file : "<unknown>", at.line, at.col + 1,
                                    p.severity, severity_word(severity), p.reset, message.c_str());
  std::string line_text;
  if (!source_line(file, at.line, line_text)) return out;
  std::string lines = caret_lines(line_text, at);
  size_t caret_start = lines.find('\n') + 1;
  out.append(lines, 0, caret_start);
  out += p.caret;
  out.append(lines, caret_start, std::string::npos);
  out += p.reset;
  out += '\n';
  return out;
}

}  // namespace

SourceSpan span_of(const AST* node) {
  if (!node) return {0, 0, 0};
  return {node->lineno, node->col_offset, 0};
}

std::string caret_lines(const std::string& line_text, SourceSpan at) {
  ShownLine shown = show_line(line_text);
  int32_t from = shown_column(shown.columns, at.col);
  int32_t to = at.end_col > at.col ? shown_column(shown.columns, at.end_col) : from + 1;
  std::string out = std::move(shown.text);
  out += '\n';
  out.append(from, ' ');
  out += '^';
  if (to > from + 1) out.append(to - from - 1, '~');
  return out;
}

std::string format_report(Severity severity, const char* file, SourceSpan at, const std::string& message) {
  return compose(severity, file, at, message, false);
}

void vreport(Severity severity, const char* file, SourceSpan at, const char* fmt, va_list args) {
  if (severity == Severity::kWarning && g_warnings_as_errors) severity = Severity::kError;
  if (severity == Severity::kError) ++g_error_count;
  std::string message;
  support::vappendf(message, fmt, args);
  std::string text = compose(severity, file, at, message, support::colour_enabled(STDERR_FILENO));
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void report(Severity severity, const char* file, SourceSpan at, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vreport(severity, file, at, fmt, args);
  va_end(args);
}

void set_warnings_as_errors(bool on) { g_warnings_as_errors = on; }
bool warnings_as_errors() { return g_warnings_as_errors; }
int32_t error_count() { return g_error_count; }

bool report_syntax_errors(const char* file, const ParseReport& report) {
  int32_t shown = 0;
  for (const SyntaxMessage& message : report.messages) {
    if (shown == kMaxShownSyntaxErrors) break;
    frontend::report(Severity::kError, file, message.at, "%s", message.text);
    ++shown;
  }
  int32_t rest = static_cast<int32_t>(report.messages.size()) - shown;
  if (rest > 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %d more syntax error%s not shown\n", file ? file : "<unknown>", rest,
                 rest == 1 ? "" : "s");
  }
  return !report.messages.empty();
}

bool report_nul_byte(const char* file, std::string_view text) {
  size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return false;
  size_t line_start = text.rfind('\n', nul);
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  if (line_start == 0 && text.substr(0, kUtf8BomBytes) == kUtf8Bom) line_start = kUtf8BomBytes;
  auto line = static_cast<int32_t>(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
  report(Severity::kError, file, {line, static_cast<int32_t>(nul - line_start), 0},
         "NUL byte in the source text (a source file is text; nothing after it would be read)");
  return true;
}

}  // namespace frontend
