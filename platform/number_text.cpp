/*
 * Turns a number into console text by working on its magnitude and letting Framed add the sign and
 * blanks. A float is first cut to at most seven digits and a power of ten. MagnitudeText then
 * chooses between plain and exponent notation, and WithPoint places the point.
 */
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kMaxDigits = 7;

// The number d.ddd times ten to the exponent, without trailing zeros.
struct Decimal {
  std::string digits;
  int exponent;
};

// The library rounds a half to even and we round it up, so start from the exact expansion.
Decimal RoundedDecimal(float magnitude) {
  // Enough for the exact value of any float, so the digits cut below are true ones.
  constexpr int kExactDigits = 112;
  char buffer[kExactDigits + 16];
  const auto written = std::to_chars(buffer, std::end(buffer), magnitude,
                                     std::chars_format::scientific, kExactDigits);
  const std::string exact(buffer, written.ptr);

  // Takes eight digits without the point and rounds the last one half up: 33333332 becomes
  // 3333333.
  const int eight_digits = std::stoi(exact[0] + exact.substr(2, kMaxDigits));
  Decimal decimal = {std::to_string((eight_digits + 5) / 10),
                     std::stoi(exact.substr(exact.find('e') + 1))};
  // A carry adds a digit: 99999995 becomes 10000000, so the exponent grows by one and the stripped
  // digits are "1".
  if (decimal.digits.size() > kMaxDigits) ++decimal.exponent;
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

// Digits "5" give ".005" for -2 whole digits, ".5" for 0 and "500" for 3.
std::string WithPoint(std::string digits, int whole_digits) {
  if (whole_digits < 0) return '.' + std::string(-whole_digits, '0') + digits;
  if (whole_digits < std::ssize(digits)) return digits.insert(whole_digits, 1, '.');
  return digits.append(whole_digits - digits.size(), '0');
}

std::string MagnitudeText(float magnitude) {
  if (magnitude == 0) return "0";
  const auto [digits, exponent] = RoundedDecimal(magnitude);
  const int whole_digits = exponent + 1;
  // Plain notation needs at most seven places on either side of the point: .01 passes, but
  // .01234567 needs eight and becomes 1.234567E-02.
  if (whole_digits <= kMaxDigits && std::ssize(digits) - whole_digits <= kMaxDigits) {
    return WithPoint(digits, whole_digits);
  }
  return WithPoint(digits, 1) + (exponent < 0 ? "E-" : "E+") +
         (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

std::string Framed(bool negative, const std::string& magnitude) {
  return (negative ? '-' : ' ') + magnitude + ' ';
}

}  // namespace

// Widened first, because the lowest int has no positive counterpart of its own type.
std::string NumberText(int value) { return Framed(value < 0, std::to_string(std::llabs(value))); }

std::string NumberText(float value) { return Framed(value < 0, MagnitudeText(std::abs(value))); }
