#pragma once
// Counted front-end errors, and the warnings that tell the user about them.
//
// The lexer and the parser are tolerant: they count what they cannot read
// and go on, so a program can build with part of its text left out. Each
// count keeps the position of its first error, so a build can say on
// standard error where the trouble starts, while standard output keeps its
// exact messages. `warn_at` is the one printer of "FILE:LINE:COL: warning:"
// lines, for the front end and for the phases after it.

#include <cstdarg>
#include <cstdint>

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

// What the front end could not read in one source text. Errors inside
// f-string replacement fields are included, at the f-string's position
// (the field is lexed and parsed on its own, so its positions are relative
// to the field); the lexer's and parser's own `errors` do not count them.
struct ParseReport {
  ErrorTally lexical;  // bytes the lexer skipped
  ErrorTally syntax;   // tokens the parser could not use
};

inline bool has_errors(const ParseReport& report) { return report.lexical.count > 0 || report.syntax.count > 0; }

// The sum of two tallies, keeping the earlier first position in the text.
ErrorTally combined(const ErrorTally& a, const ErrorTally& b);

// "FILE:LINE:COLUMN: warning: MESSAGE" on standard error, the column printed
// as given (users count columns from 1). A null file prints "<unknown>".
void vwarn_at(const char* file, int32_t line, int32_t column, const char* fmt, va_list args);
void warn_at(const char* file, int32_t line, int32_t column, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

// The one warning line for a report with errors, at its earliest error:
// "N syntax error(s); what could not be read is left out of the program"
// (lexical errors named likewise). Nothing for a clean report.
void warn_parse_report(const char* file, const ParseReport& report);

}  // namespace frontend
