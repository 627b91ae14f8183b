#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace zembrolt {

/// One entry of a dictionary as save records keep it.
struct CustomKeyValuePair {
    std::string Key;
    std::string Value;

    friend bool operator==(const CustomKeyValuePair&, const CustomKeyValuePair&) = default;
};
BOOST_DESCRIBE_STRUCT(CustomKeyValuePair, (), (Key, Value))

using CustomKeyValuePairSaveFormat = CustomKeyValuePair;

} // namespace zembrolt
