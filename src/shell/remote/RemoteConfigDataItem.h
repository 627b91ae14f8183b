#pragma once

#include "engine/base/Enums.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace zembrolt {

// A member's name is its key on the service.
BOOST_DEFINE_ENUM_CLASS(RemoteConfigDataKey, AppDevVersion, MinimalGameVersion)
BOOST_DEFINE_ENUM_CLASS(RemoteConfigDataCustomKey, IsInterstitialActive, EnemyWaveInterval)

BOOST_DEFINE_ENUM_CLASS(DataType, IntDataType, StringDataType, AbTestScenarioDataType, BoolDataType, JsonDataType)
BOOST_DEFINE_ENUM_CLASS(AbTestScenario, None, A, B, C, D, E, F, G)

struct RemoteConfigDataItemSaveFormat {
    std::string Value;
    std::string Key;
    zembrolt::DataType DataType = DataType::IntDataType;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigDataItemSaveFormat, (), (Value, Key, DataType))

/// One value of the remote configuration, held as text. A getter that cannot parse it logs a warning and gives 0,
/// false or None.
struct RemoteConfigDataItem : RemoteConfigDataItemSaveFormat {
    RemoteConfigDataItem(DescribedEnum auto key, zembrolt::DataType type, std::string_view value)
        : RemoteConfigDataItemSaveFormat{std::string(value), std::string(EnumName(key)), type}
    {
    }
    RemoteConfigDataItem(DescribedEnum auto key, DescribedEnum auto value)
        : RemoteConfigDataItem(key, DataType::AbTestScenarioDataType, EnumName(value))
    {
    }
    RemoteConfigDataItem(const RemoteConfigDataItemSaveFormat& saved) : RemoteConfigDataItemSaveFormat(saved) {}

    int GetInt() const;
    bool GetBool() const;
    AbTestScenario GetAbScenario() const;
    std::string ToString() const;
};

/// The items that a game declares, with their defaults.
class RemoteConfigDataItems {
public:
    virtual ~RemoteConfigDataItems() = default;

    virtual std::vector<RemoteConfigDataItem> GetRemoteConfigDataItems() const;
};

class RemoteConfigCustomDataItems final : public RemoteConfigDataItems {
public:
    std::vector<RemoteConfigDataItem> GetRemoteConfigDataItems() const override;
};

} // namespace zembrolt
