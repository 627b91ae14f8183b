#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <iosfwd>

namespace zembrolt {

/// Where an amount's text has its inline picture.
enum class CoinTextureType { None, AtTheBeginning, AtTheEnd };

/// An amount of money: a signed whole number of any size, cheap to copy. Fractions are always dropped toward zero.
/// Arithmetic between amounts is exact; with a floating-point number it goes through double precision, and a result
/// that is not finite throws std::overflow_error.
class Currency {
public:
    Currency() = default;
    template <std::signed_integral Whole>
    Currency(Whole value) : Currency(FromInteger(value))
    {
    }
    /// NaN gives 0.
    template <std::floating_point Real>
    Currency(Real value) : Currency(FromDouble(std::isnan(value) ? 0 : value))
    {
    }
    /// Reads "1500", "-12.99" or "1.5E+3"; an empty text is 0. Throws FormatError, as for an amount of more than
    /// 4,097 digits (as many as 9E4096 has), whether it is written in digits or with an exponent.
    explicit Currency(std::string_view text);

    /// Unlike the conversion, takes NaN as an error.
    static Currency FromDouble(double value);

    /// Plain digits, the same on every device: the stored form.
    std::string ToString() const;
    /// Infinite for an amount beyond the range of a double.
    double ToDouble() const;
    /// The nearest value that 32 bits can hold.
    int ToClampedInt() const;
    /// The abbreviated text, such as 12.3K, with the inline picture of that index if one is asked for.
    std::string GetCoinsText(CoinTextureType coinTextureType = CoinTextureType::None, int index = 0) const;

    static Currency Min(const Currency& left, const Currency& right) { return right < left ? right : left; }
    static Currency Max(const Currency& left, const Currency& right) { return left < right ? right : left; }
    static Currency Abs(const Currency& value) { return value < 0 ? -value : value; }

    Currency operator-() const { return Currency() - *this; }
    friend Currency operator+(const Currency& a, const Currency& b);
    friend Currency operator-(const Currency& a, const Currency& b);
    friend Currency operator*(const Currency& a, const Currency& b);
    /// Throws std::domain_error for a divisor of 0.
    friend Currency operator/(const Currency& a, const Currency& b);

    friend Currency operator*(const Currency& a, std::floating_point auto x) { return FromDouble(a.ToDouble() * x); }
    friend Currency operator*(std::floating_point auto x, const Currency& a) { return a * x; }
    friend Currency operator/(const Currency& a, std::floating_point auto x) { return FromDouble(a.ToDouble() / x); }
    friend Currency operator/(std::floating_point auto x, const Currency& a) { return FromDouble(x / a.ToDouble()); }

    std::strong_ordering operator<=>(const Currency& other) const;
    bool operator==(const Currency& other) const { return (*this <=> other) == 0; }

private:
    struct Number;

    explicit Currency(Number number);
    static Currency FromInteger(std::int64_t value);
    const Number& GetNumber() const;

    /// Empty stands for 0.
    std::shared_ptr<const Number> _number;
};

/// As a text of digits, since a JSON number would lose the low ones. Content may give a whole number too.
void ReadJson(const JsonValue& json, Currency& amount);
void WriteJson(JsonWriter& writer, const Currency& amount);

std::ostream& operator<<(std::ostream& stream, const Currency& amount);

} // namespace zembrolt

template <>
struct fmt::formatter<zembrolt::Currency> : zembrolt::PlainFormatter {
    auto format(const zembrolt::Currency& amount, fmt::format_context& context) const
    {
        return Write(context, amount.ToString());
    }
};
