#pragma once

#include "core/currency/Currency.h"

namespace zembrolt {

/// Abbreviates a number by cutting digits, never rounding: 1234, 12.3K, 1.2M, and after B, T and Q the letters a to
/// z, aa to zz and so on. It also prepares the text of an amount for reading.
class NumericalFormatter {
public:
    static std::string Format(const Currency& number);
    /// Takes plain digits with an optional minus.
    static std::string FormatNumberString(std::string_view number);

    /// Writes an exponent out and drops the fraction. An empty text gives "0".
    static std::string CheckNumberString(std::string_view text);
    /// 1.5E-3 gives 0.0015; a text without an exponent stays as it is. Throws FormatError.
    static std::string ToLongString(std::string_view input);

private:
    static std::string GetZeros(int zeroCount);
    static std::string FormatThousands(std::string_view number);
    static std::string FormatGeneral(std::string_view number);
    static std::string GetSuffixForNumber(std::string_view number);
    static std::string GetProceduralSuffix(std::size_t numberOfThousandsAfterQ);
    static std::string CreateNumericalFormat(std::string_view leadingNumbers, char decimals, std::string_view suffix);
};

} // namespace zembrolt
