#pragma once
// Number texts in the .NET format notation that the game's texts are written
// in, so every "{0:D2}", "D7", "F1" or "{0:00}" is formatted one way.
//
//   NetFormat::Format(7, "D3")                      -> "007"
//   NetFormat::Format(9.5f, "F1")                   -> "9.5"
//   NetFormat::Composite("{0:D2}_{1}", {3, "Home"}) -> "03_Home"
//
// Formats understood (letter case of D and F free, invariant culture):
// - "D" / "Dn": an integer in decimal with at least n digits, the sign in
//   front of the zeros ("-007"). Not for non-integral numbers.
// - "F" / "Fn": fixed point with n decimals (2 without n), rounded to the
//   nearest, halves away from zero, from the exact value of the number.
// - custom patterns of '0' and '#' with at most one '.': '0' forces a digit,
//   '#' shows one only when needed ("00" -> "05", "#.##" -> "3.5", ".5").
// - empty: the plain text ("12", "0.5", "-3").
// A format outside these, or a composite item that is malformed or names a
// missing argument, throws std::invalid_argument.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class NetFormat {
 public:
  NetFormat() = delete;

  // One argument of a composite format.
  class Arg {
   public:
    Arg(int v) : value_(std::int64_t{v}) {}
    Arg(long v) : value_(std::int64_t{v}) {}
    Arg(long long v) : value_(std::int64_t{v}) {}
    Arg(unsigned v) : value_(std::int64_t{v}) {}
    Arg(float v) : value_(Single{v}) {}
    Arg(double v) : value_(v) {}
    Arg(const char* v) : value_(std::string(v)) {}
    Arg(std::string v) : value_(std::move(v)) {}
    Arg(std::string_view v) : value_(std::string(v)) {}

    std::string Text(std::string_view format) const;

   private:
    struct Single {
      float value;
    };
    std::variant<std::int64_t, Single, double, std::string> value_;
  };

  static std::string Format(std::int64_t value, std::string_view format);
  static std::string Format(int value, std::string_view format) { return Format(std::int64_t{value}, format); }
  static std::string Format(double value, std::string_view format);
  // A single-precision number is written from its own shortest text when
  // the format is empty ("0.1", not the double's digits).
  static std::string Format(float value, std::string_view format);

  // "{index}" and "{index:format}" replaced by the arguments' texts; "{{" and
  // "}}" stand for single braces.
  static std::string Composite(std::string_view format, std::initializer_list<Arg> args);
};
