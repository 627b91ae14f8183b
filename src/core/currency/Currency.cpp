/*
 * Does exact arithmetic on whole amounts by keeping a Boost big integer behind a shared pointer to
 * a constant. Text first passes through NumericalFormatter::CheckNumberString, which writes out an
 * exponent and cuts the fraction, and then through ReadWholeNumber, which checks the digits and
 * how many there are. Operators build a new number instead of changing an operand's, which is why
 * copies can share one. An empty pointer means 0, so values are read through GetNumber.
 */
#include "core/currency/Currency.h"

#include "core/currency/NumericalFormatter.h"
#include "engine/base/Errors.h"
#include "engine/base/Records.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>
#include <ostream>

namespace zembrolt {

namespace {

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// As many as the largest exponent gives an amount, as in 9E4096. Reading and writing an amount cost the square of its
/// digits, and no balance comes near so many, so a text of more is no amount, however it is written.
constexpr std::size_t LargestDigits = 4'097;

BigInteger ReadWholeNumber(std::string_view text)
{
    std::string_view digits = text;
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.remove_prefix(1);
    // A sign alone leaves nothing and is refused here, so the subtraction from the size below
    // cannot wrap around.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw FormatError(fmt::format("\"{}\" is not an amount", ShortenText(text, 40)));

    // The library would read a leading zero as the mark of an octal number.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Leading zeros are gone by now and do not count toward the limit. Of "000" one zero stays,
    // since the search finds no other digit and the cut is capped at 3 - 1 = 2.
    if (digits.size() > LargestDigits)
        throw FormatError(
            fmt::format("\"{}\", of {} digits, is beyond any amount", ShortenText(text, 40), digits.size()));
    const BigInteger magnitude{std::string(digits)};
    return text.starts_with('-') ? -magnitude : magnitude;
}

} // namespace

// The header only declares this type, which keeps the big integer type inside this file.
struct Currency::Number {
    BigInteger Value;
};

Currency::Currency(Number number) : _number(std::make_shared<const Number>(std::move(number))) {}

Currency::Currency(std::string_view text)
    : Currency(Number{ReadWholeNumber(NumericalFormatter::CheckNumberString(text))})
{
}

Currency Currency::FromInteger(std::int64_t value)
{
    // This 0 needs no allocation. A computed one, such as 5 - 5, does hold a number, so an empty
    // pointer is no test for 0.
    return value == 0 ? Currency() : Currency(Number{value});
}

Currency Currency::FromDouble(double value)
{
    // An infinity or NaN has no whole part to convert. The converting constructor turns NaN into 0
    // before it calls this, but an infinity throws there too.
    if (!std::isfinite(value))
        throw std::overflow_error(fmt::format("{} is not an amount", value));
    return Currency(Number{BigInteger(std::trunc(value))});
}

const Currency::Number& Currency::GetNumber() const
{
    // Static because a reference to it is returned and has to outlive the call.
    static const Number zero;
    return _number ? *_number : zero;
}

std::string Currency::ToString() const
{
    return GetNumber().Value.str();
}

double Currency::ToDouble() const
{
    // Boost ends the program when it has to round a number that no double can hold.
    using Limits = std::numeric_limits<double>;
    const auto& value = GetNumber().Value;
    // The comparison is made between big integers and is therefore exact. The sign carries over,
    // so a huge debt becomes negative infinity.
    if (abs(value) > decltype(Number::Value)(Limits::max()))
        return value.sign() * Limits::infinity();
    return value.convert_to<double>();
}

int Currency::ToClampedInt() const
{
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly, and an infinity is clamped like any other
    // value, so the cast stays in range: 3,000,000,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<double>(ToDouble(), Limits::min(), Limits::max()));
}

std::string Currency::GetCoinsText(CoinTextureType coinTextureType, int index) const
{
    const std::string number = NumericalFormatter::Format(*this);
    // With index 2, the amount 12345 gives "<sprite=2>12.3K" or "12.3K<sprite=2>". A value outside
    // the enum passes the switch and reaches the throw.
    switch (coinTextureType) {
    case CoinTextureType::None:
        return number;
    case CoinTextureType::AtTheBeginning:
        return fmt::format("<sprite={}>{}", index, number);
    case CoinTextureType::AtTheEnd:
        return fmt::format("{}<sprite={}>", number, index);
    }
    throw ArgumentOutOfRange("coinTextureType", coinTextureType);
}

Currency operator+(const Currency& a, const Currency& b)
{
    return Currency(Currency::Number{a.GetNumber().Value + b.GetNumber().Value});
}

Currency operator-(const Currency& a, const Currency& b)
{
    return Currency(Currency::Number{a.GetNumber().Value - b.GetNumber().Value});
}

Currency operator*(const Currency& a, const Currency& b)
{
    return Currency(Currency::Number{a.GetNumber().Value * b.GetNumber().Value});
}

Currency operator/(const Currency& a, const Currency& b)
{
    if (b == 0)
        throw std::domain_error("An amount was divided by zero");
    // Integer division cuts toward zero: 7 / 2 gives 3 and -7 / 2 gives -3.
    return Currency(Currency::Number{a.GetNumber().Value / b.GetNumber().Value});
}

std::strong_ordering Currency::operator<=>(const Currency& other) const
{
    // Boost's compare returns a negative, zero or positive int, which the comparison with 0 turns
    // into an ordering.
    return GetNumber().Value.compare(other.GetNumber().Value) <=> 0;
}

void ReadJson(const JsonValue& json, Currency& amount)
{
    if (json.IsNumber()) {
        amount = json.AsInteger();
        return;
    }
    const std::string& text = json.AsString();
    try {
        // The amount is assigned only after the whole text was read, so a refused text leaves it
        // unchanged.
        amount = Currency(text);
    } catch (const FormatError&) {
        json.Fail("an amount");
    }
}

void WriteJson(JsonWriter& writer, const Currency& amount)
{
    writer.String(amount.ToString());
}

std::ostream& operator<<(std::ostream& stream, const Currency& amount)
{
    return stream << amount.ToString();
}

} // namespace zembrolt
