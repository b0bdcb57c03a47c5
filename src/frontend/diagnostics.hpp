#pragma once
// Source diagnostics: the one printer of errors and warnings at a place in
// a source file (`report`, below), and the counted errors of the front end.
//
// The lexer and the parser are tolerant: they count what they cannot read
// and go on. Each count keeps the position of its first error, so a build
// can say on standard error where the trouble starts, while standard output
// keeps its exact messages.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/mem.hpp"

namespace frontend {

// A place in a source text: line 1-based, column 0-based in bytes, as
// tokens and nodes carry it.
struct SourcePos {
  int32_t line;
  int32_t col;
};

// Adds `n` errors at `at` to a count; `first` takes `at` when they are the
// first ones counted. Every counting site of the front end goes through here.
void _count_errors(int32_t* count, SourcePos* first, int32_t n, SourcePos at);

// A number of errors and where the first of them was ({0, 0} while none).
struct ErrorTally {
  int32_t count;
  SourcePos first;
};

// Where a diagnostic points: line 1-based, columns 0-based in bytes, as
// tokens and nodes carry them. `end_col` is just past the construct on the
// same line; a value not above `col` means the extent is unknown (a bare
// caret).
struct SourceSpan {
  int32_t line;
  int32_t col;
  int32_t end_col;
};

// One error the lexer or the parser found, with the words that explain it
// ("expected ')'", "unterminated string literal"); records and texts live
// in the arena, in the order they were found.
struct SyntaxMessage {
  SourceSpan at;
  const char* text;
  SyntaxMessage* next;
};

struct MessageList {
  SyntaxMessage* head;
  SyntaxMessage* tail;
  int32_t count;
};

// Appends a message (its text copied); nothing when memory runs out.
void _add_message(MessageList* list, support::MemManager* alloc, SourceSpan at, std::string_view text);

// What the front end could not read in one source text. Errors inside
// f-string replacement fields are included, at the f-string's position
// (the field is lexed and parsed on its own, so its positions are relative
// to the field); the lexer's and parser's own `errors` do not count them.
// `messages` are the errors to show, lexical and syntax ones together in
// text order, one per line (the first found on it: later ones on the same
// line mostly follow from it).
struct ParseReport {
  ErrorTally lexical;  // bytes the lexer skipped
  ErrorTally syntax;   // tokens the parser could not use
  std::vector<SyntaxMessage> messages;
};

inline bool has_errors(const ParseReport& report) { return report.lexical.count > 0 || report.syntax.count > 0; }

// The sum of two tallies, keeping the earlier first position in the text.
ErrorTally combined(const ErrorTally& a, const ErrorTally& b);

// ---- Source diagnostics ----
//
// `report` is the one printer of every message about a place in a source
// file, for the front end and every phase after it. On standard error it
// prints
//
//   FILE:LINE:COL: error: MESSAGE        (or "warning:")
//   <the source line>
//   <spaces>^~~~
//
// COL counts from 1. The source line is read from FILE (the last file read
// is kept, so a run of reports on one file reads it once); tabs in it are
// shown as spaces up to the next multiple of 8, a byte that would not print
// as itself (NUL, a control byte, a byte of no valid UTF-8 sequence) as
// \xNN, and the caret line uses the same widths, so the caret stays under
// its byte whatever precedes it. The
// caret marks the first byte; "~" continue it to the end of the construct
// when that end is known and lies on the same line. Without a readable line
// (no file, line 0, a line past the end) only the first line is printed.
// Standard output is flushed first, so the message lands after what was
// printed before it when both streams go to one file.
//
// On a terminal (and with NO_COLOR unset) the severity is coloured, error
// red and warning magenta, and the caret line green.
//
// Warnings become errors while `set_warnings_as_errors(true)` holds: they
// print "error:" and count as errors. A build asks `error_count()` before
// and after a step to learn whether the step reported an error.
//
// Usage, for a compile error or warning at an AST node:
//
//   frontend::report(frontend::Severity::kError, file, frontend::span_of(node),
//                    "'%s' is not a class", name);

enum class Severity { kError, kWarning };

struct AST;
// The span of a node: its position (nodes keep no end, so the extent is
// unknown). A null node gives line 0.
SourceSpan span_of(const AST* node);

void vreport(Severity severity, const char* file, SourceSpan at, const char* fmt, va_list args);
void report(Severity severity, const char* file, SourceSpan at, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

// The three lines of a report, without colour: what `report` prints (tests
// and callers that collect text use it).
std::string format_report(Severity severity, const char* file, SourceSpan at, const std::string& message);

void set_warnings_as_errors(bool on);
bool warnings_as_errors();
// Errors reported so far in this process (warnings counted while they are errors).
int32_t error_count();

// The source line and its caret line for `at` in `line_text` (no newline
// at either end): tabs expanded, unprintable bytes escaped, "^" under
// `at.col`, "~" up to `at.end_col`.
std::string caret_lines(const std::string& line_text, SourceSpan at);

// At most this many syntax errors of one file are shown; one line then
// counts the rest.
inline constexpr int32_t kMaxShownSyntaxErrors = 20;

// Reports the report's messages as errors of `file`, the first
// kMaxShownSyntaxErrors of them, then "FILE: N more syntax errors not
// shown"; answers whether there was any. A module with such errors is not
// compiled.
bool report_syntax_errors(const char* file, const ParseReport& report);

// The UTF-8 byte-order mark an editor may put before the first line; the
// lexer skips it and columns on line 1 count from after it.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
inline constexpr size_t kUtf8BomBytes = 3;

// The front end reads a source as a NUL-terminated text, so a NUL byte in it
// would silently end the program there. Reports the first one as an error at
// its line and column and returns true; false for a text without one.
bool report_nul_byte(const char* file, std::string_view text);

}  // namespace frontend
