/*
 * Handles amounts as strings of digits, in two directions. For display, FormatNumberString picks a
 * form by the number's length and keeps the leading digits, one decimal and a suffix. For reading,
 * CheckNumberString lets ToLongString move the decimal point by the exponent and then cuts the
 * fraction; a text without an exponent is not checked here but by Currency's constructor. Neither
 * direction goes through floating point, so large amounts keep their digits.
 */
#include "core/currency/NumericalFormatter.h"

#include "engine/base/Errors.h"
#include "engine/base/Records.h"
#include "engine/services/Device.h"

#include <charconv>

namespace zembrolt {

namespace {

// Every unit of an exponent costs a digit of memory, and a text from a save may ask for billions.
constexpr int LargestExponent = 4096;

bool AreDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int> ReadExponent(std::string_view text)
{
    // The sign is taken off by hand because std::from_chars accepts no plus.
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    int magnitude = 0;
    // AreDigits is needed because std::from_chars stops at the first other character and would
    // read "12x" as 12. A number too large for an int shows up in ec.
    if (!AreDigits(text) || std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc() ||
        magnitude > LargestExponent)
        return std::nullopt;
    return isNegative ? -magnitude : magnitude;
}

/// Takes the decimal separator out of a mantissa and tells how many digits stood before it. A point is understood on
/// every device, so that an authored amount does not depend on where the player lives.
int TakeSeparator(std::string& mantissa)
{
    // A failed search gives npos, the largest value, so the minimum is the first separator or else
    // the length, where erase removes nothing. "1.5" becomes "15" and gives 1; "15" gives 2.
    const std::size_t at = std::min({mantissa.find(Device::DecimalSeparator()), mantissa.find('.'), mantissa.size()});
    mantissa.erase(at, 1);
    return static_cast<int>(at);
}

} // namespace

std::string NumericalFormatter::Format(const Currency& number)
{
    return FormatNumberString(number.ToString());
}

std::string NumericalFormatter::FormatNumberString(std::string_view number)
{
    // The minus is set aside so that it does not count toward the length: -12345 gives -12.3K.
    if (number.starts_with('-'))
        return "-" + FormatNumberString(number.substr(1));
    if (number.size() < 5)
        return std::string(number);
    return number.size() < 7 ? FormatThousands(number) : FormatGeneral(number);
}

std::string NumericalFormatter::CheckNumberString(std::string_view text)
{
    if (text.empty())
        return "0";
    const std::string plain = ToLongString(text);
    // The search starts at 1, so ".5" is not cut to an empty text. Without a point, the whole text
    // stays.
    return plain.substr(0, plain.find('.', 1));
}

std::string NumericalFormatter::ToLongString(std::string_view input)
{
    const std::size_t mark = input.find_first_of("eE");
    if (mark == std::string_view::npos)
        return std::string(input);

    const std::string sign = input.starts_with('-') ? "-" : "";
    std::string digits(input.substr(sign.size(), mark - sign.size()));
    // Only one separator is taken out, so a second one, as in "1.2.3E4", fails the digit check
    // below.
    const int wholeCount = TakeSeparator(digits);
    const std::optional<int> exponent = ReadExponent(input.substr(mark + 1));
    if (!exponent || !AreDigits(digits))
        throw FormatError(fmt::format("\"{}\" is not an amount", ShortenText(input, 40)));

    // Where the point lands among the digits. 1.5E3 has digits 15 and point 1 + 3 = 4, so two
    // zeros follow: 1500. 12.345E1 has point 3: 123.45. 1.5E-3 has point -2, and GetZeros ignores
    // that sign: 0.0015.
    const int point = wholeCount + *exponent;
    if (point <= 0)
        return sign + "0." + GetZeros(point) + digits;
    if (point >= std::ssize(digits))
        return sign + digits + GetZeros(point - static_cast<int>(digits.size()));
    return sign + digits.insert(point, 1, '.');
}

std::string NumericalFormatter::GetZeros(int zeroCount)
{
    return std::string(std::abs(zeroCount), '0');
}

std::string NumericalFormatter::FormatThousands(std::string_view number)
{
    // Five or six digits leave two or three before the point: 123456 gives 123.4K.
    const std::size_t leadingCount = number.size() - 3;
    return CreateNumericalFormat(number.substr(0, leadingCount), number[leadingCount], "K");
}

std::string NumericalFormatter::FormatGeneral(std::string_view number)
{
    // Leaves one to three digits before the point: for 1234567 it is 6 % 3 + 1 = 1, which gives
    // 1.2M.
    const std::size_t leadingCount = (number.size() - 1) % 3 + 1;
    return CreateNumericalFormat(number.substr(0, leadingCount), number[leadingCount], GetSuffixForNumber(number));
}

std::string NumericalFormatter::GetSuffixForNumber(std::string_view number)
{
    constexpr std::string_view named = "KMBTQ";
    // Counts the full groups of three after the leading digits. 7 digits give 2, which is M; 16
    // give 5, which is Q; 19 give 6, one past the named ones, which is "a". Fewer than 4 digits
    // would give 0 and have no suffix.
    const std::size_t thousands = (number.size() - 1) / 3;
    return thousands <= named.size() ? std::string(1, named[thousands - 1])
                                     : GetProceduralSuffix(thousands - named.size());
}

std::string NumericalFormatter::GetProceduralSuffix(std::size_t numberOfThousandsAfterQ)
{
    constexpr std::size_t letterCount = 26;
    std::string suffix;
    // There is no letter for zero, hence the rest - 1: 26 gives "z" and 27 gives "aa". The last
    // letter is found first, so each further one goes in front.
    for (std::size_t rest = numberOfThousandsAfterQ; rest > 0; rest = (rest - 1) / letterCount)
        suffix.insert(suffix.begin(), static_cast<char>('a' + (rest - 1) % letterCount));
    return suffix;
}

std::string NumericalFormatter::CreateNumericalFormat(std::string_view leadingNumbers, char decimals,
                                                      std::string_view suffix)
{
    // The point is the same on every device, whatever its decimal separator.
    return fmt::format("{}.{}{}", leadingNumbers, decimals, suffix);
}

} // namespace zembrolt
