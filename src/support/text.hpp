#pragma once
// Text formatting shared by every printer: C printf formats into growing
// output (nothing is ever cut), with a null "%s" argument printed as
// "(None)" whatever the C library would print.

#include <cstdarg>
#include <string>
#include <utility>
#include <string_view>

namespace support {

// Appends the formatted text to `out`.
void vappendf(std::string& out, const char* fmt, va_list args);
void appendf(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The formatted text as a new string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf to standard output through the same rules; returns the bytes written.
int print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Growing text: the builder the printers write into.
class Text {
public:
  Text& append(std::string_view s) {
    buf_.append(s);
    return *this;
  }
  Text& appendf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  const std::string& str() const { return buf_; }
  // The text, moved out; the Text is empty afterwards.
  std::string take() { return std::move(buf_); }
  const char* c_str() const { return buf_.c_str(); }
  size_t size() const { return buf_.size(); }
  void clear() { buf_.clear(); }

private:
  std::string buf_;
};

}  // namespace support
