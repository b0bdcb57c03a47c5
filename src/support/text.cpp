// printf-style formatting into growing strings. Each conversion is handed to
// vsnprintf on its own so that a null "%s" can be replaced by "(None)"
// (glibc would print "(null)") before the C library sees it.

#include "support/text.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace support {

namespace {

enum class Length { kNone, kChar, kShort, kLong, kLongLong, kSize, kMax, kPtrdiff, kLongDouble };

// One parsed conversion. The text is kept verbatim so that flags, width and precision reach
// vsnprintf unchanged; length and conversion only decide which type is read from the argument
// list.
struct Spec {
  std::string text;  // the whole conversion, '%' through the conversion letter
  Length length = Length::kNone;
  char conversion = 0;
  int star_count = 0;  // '*' width and precision read int arguments first
};

// Reads one conversion starting at fmt[i] == '%'; advances i past it.
Spec read_spec(const char* fmt, size_t& i) {
  Spec spec;
  // start stays on the '%' while i moves on. The flag loop tests for the terminator first because
  // strchr also finds the closing NUL and would let i run past the end.
  size_t start = i++;
  while (fmt[i] && std::strchr("-+ #0", fmt[i])) ++i;
  if (fmt[i] == '*') { ++spec.star_count; ++i; }
  while (fmt[i] >= '0' && fmt[i] <= '9') ++i;
  if (fmt[i] == '.') {
    ++i;
    if (fmt[i] == '*') { ++spec.star_count; ++i; }
    while (fmt[i] >= '0' && fmt[i] <= '9') ++i;
  }
  switch (fmt[i]) {
    case 'h':
      spec.length = fmt[i + 1] == 'h' ? Length::kChar : Length::kShort;
      i += spec.length == Length::kChar ? 2 : 1;
      break;
    case 'l':
      spec.length = fmt[i + 1] == 'l' ? Length::kLongLong : Length::kLong;
      i += spec.length == Length::kLongLong ? 2 : 1;
      break;
    case 'z': spec.length = Length::kSize; ++i; break;
    case 'j': spec.length = Length::kMax; ++i; break;
    case 't': spec.length = Length::kPtrdiff; ++i; break;
    case 'L': spec.length = Length::kLongDouble; ++i; break;
    default: break;
  }
  // At the end of the format this is 0 and i stays on the terminator, so the caller's loop stops;
  // format_spec then copies the unfinished text as it stands.
  spec.conversion = fmt[i];
  if (fmt[i]) ++i;
  spec.text.assign(fmt + start, i - start);
  return spec;
}

// Formats into a small buffer first and, when the result is longer, again straight into the
// string, now that the exact length is known.
void append_one(std::string& out, const char* spec, ...) {
  va_list args;
  va_start(args, spec);
  va_list copy;
  // The first vsnprintf uses up args, so the second pass needs a list of its own.
  va_copy(copy, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, spec, args);
  va_end(args);
  // A negative count means the conversion failed; nothing is appended.
  if (n < 0) {
    va_end(copy);
    return;
  }
  // n does not count the closing NUL, so 255 characters still fit the 256-byte buffer and 256 take
  // the second pass.
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
  } else {
    size_t old = out.size();
    // The extra byte gives vsnprintf room for its NUL; the second resize drops it again.
    out.resize(old + static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data() + old, static_cast<size_t>(n) + 1, spec, copy);
    out.resize(old + static_cast<size_t>(n));
  }
  va_end(copy);
}

// Formats one conversion, drawing its arguments (stars first) from `args`.
void format_spec(std::string& out, const Spec& spec, va_list& args) {
  int stars[2] = {0, 0};
  // Stars come before the value in the argument list, width first and then precision, so they have
  // to be read before the switch below takes the value.
  for (int s = 0; s < spec.star_count; ++s) stars[s] = va_arg(args, int);
  const char* f = spec.text.c_str();
  // The value goes through a variadic call again, so its static type must be the one the
  // conversion text names; that is why each case reads the exact type.
  auto emit = [&](auto value) {
    if (spec.star_count == 2) append_one(out, f, stars[0], stars[1], value);
    else if (spec.star_count == 1) append_one(out, f, stars[0], value);
    else append_one(out, f, value);
  };
  switch (spec.conversion) {
    // Signed and unsigned conversions share these reads because corresponding types have the same
    // size and vsnprintf interprets the bits. Arguments for h and hh arrive promoted to int, and
    // the length kept in the text makes vsnprintf narrow them.
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
      switch (spec.length) {
        case Length::kLong: emit(va_arg(args, long)); break;
        case Length::kLongLong: emit(va_arg(args, long long)); break;
        case Length::kSize: emit(va_arg(args, size_t)); break;
        case Length::kMax: emit(va_arg(args, intmax_t)); break;
        case Length::kPtrdiff: emit(va_arg(args, ptrdiff_t)); break;
        default: emit(va_arg(args, int)); break;
      }
      break;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
      if (spec.length == Length::kLongDouble) emit(va_arg(args, long double));
      else emit(va_arg(args, double));
      break;
    case 's': {
      const char* s = va_arg(args, const char*);
      // The replacement still passes through vsnprintf, so width and precision apply to it: "%8s"
      // with null gives two spaces and then (None).
      emit(s ? s : "(None)");
      break;
    }
    case 'p': emit(va_arg(args, void*)); break;
    case '%': out.push_back('%'); break;
    // An unknown conversion is copied as written and takes no value from the list.
    default: out.append(spec.text); break;
  }
}

template <class Number>
void append_number(std::string& out, Number value, int base) {
  // The longest text a 64-bit value needs in base 10 or 16 is 20 characters, as in
  // 18446744073709551615 or -9223372036854775808, so to_chars cannot run out of room.
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

// The plain conversions the printers use most ("%s", "%d", "%lu", "%zu",
// "%x", "%c" with no flags, width or precision) written without the C
// library, whose output they match exactly. Returns false, reading nothing,
// for any other conversion. `fmt[i]` follows the '%'; on success `i` is
// advanced past the conversion.
bool append_plain(std::string& out, const char* fmt, size_t& i, va_list& args) {
  // Parsing moves a local index, so a refusal leaves i where it was and the caller can parse the
  // same conversion again.
  size_t at = i;
  Length length = Length::kNone;
  if (fmt[at] == 'l') {
    length = fmt[at + 1] == 'l' ? Length::kLongLong : Length::kLong;
    at += length == Length::kLongLong ? 2 : 1;
  } else if (fmt[at] == 'z') {
    length = Length::kSize;
    ++at;
  }
  char conversion = fmt[at];
  auto take_signed = [&]() -> long long {
    switch (length) {
      case Length::kLong: return va_arg(args, long);
      case Length::kLongLong: return va_arg(args, long long);
      // Reinterprets the size as signed, so that "%zd" of a negative value prints with its minus
      // sign.
      case Length::kSize: return static_cast<ptrdiff_t>(va_arg(args, size_t));
      default: return va_arg(args, int);
    }
  };
  auto take_unsigned = [&]() -> unsigned long long {
    switch (length) {
      case Length::kLong: return va_arg(args, unsigned long);
      case Length::kLongLong: return va_arg(args, unsigned long long);
      case Length::kSize: return va_arg(args, size_t);
      default: return va_arg(args, unsigned);
    }
  };
  switch (conversion) {
    case 's':
      // The length is checked before va_arg, since an argument once taken could not be handed to
      // the general path.
      if (length != Length::kNone) return false;
      if (const char* text = va_arg(args, const char*)) out.append(text);
      else out.append("(None)");
      break;
    case 'c':
      if (length != Length::kNone) return false;
      out.push_back(static_cast<char>(va_arg(args, int)));
      break;
    case 'd': case 'i': append_number(out, take_signed(), 10); break;
    case 'u': append_number(out, take_unsigned(), 10); break;
    case 'x': append_number(out, take_unsigned(), 16); break;
    default: return false;
  }
  i = at + 1;
  return true;
}

}  // namespace

void vappendf(std::string& out, const char* fmt, va_list args) {
  va_list ap;
  // A va_list parameter may have decayed to a pointer on platforms where the type is an array. The
  // local copy is a real va_list that the helpers can take by reference, so what each one reads
  // moves the list on for the next.
  va_copy(ap, args);
  size_t i = 0;
  while (fmt[i]) {
    const char* pct = std::strchr(fmt + i, '%');
    if (!pct) {
      out.append(fmt + i);
      break;
    }
    out.append(fmt + i, static_cast<size_t>(pct - (fmt + i)));
    i = static_cast<size_t>(pct - fmt) + 1;
    if (append_plain(out, fmt, i, ap)) continue;
    // Steps back onto the '%', where read_spec starts. For "a%5d", i is 2 when append_plain
    // refuses the '5', returns to 1 here, and read_spec leaves it at 4.
    --i;
    Spec spec = read_spec(fmt, i);
    format_spec(out, spec, ap);
  }
  va_end(ap);
}

void appendf(std::string& out, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vappendf(out, fmt, args);
  va_end(args);
}

std::string format(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  vappendf(out, fmt, args);
  va_end(args);
  return out;
}

int print(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  vappendf(out, fmt, args);
  va_end(args);
  // Writes by length, so a NUL byte produced by "%c" does not cut the output short.
  std::fwrite(out.data(), 1, out.size(), stdout);
  return static_cast<int>(out.size());
}

Text& Text::appendf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vappendf(buf_, fmt, args);
  va_end(args);
  return *this;
}

}  // namespace support
