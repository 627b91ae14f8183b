/*
 * Moves warrior records to and from JSON, judges whether their figures are usable and prints them.
 * Two records pass through private save formats whose field names differ from those in play, so
 * reading and writing must convert in matching order. The element record instead uses the general
 * described-record reader, after a check of its figures when the read is forgiving. Soundness is a
 * separate question that reading does not ask: a caller has to call IsSound itself.
 */
#include "battle/types/WarriorData.h"

#include "core/utils/FlagText.h"

namespace zembrolt {

namespace {

/// Beyond any table, and low enough that no card or upgrade can make it infinite.
constexpr float LargestFigure = 1e15f;

// The member names are the keys in the JSON, so renaming one changes the stored format.
struct WarriorUnitDataSaveFormat {
    zembrolt::UniverseType UniverseType{};
    WarriorType WarriorUnitType{};
    zembrolt::CultureType CultureType{};
    bool IsAllie = false;
};
BOOST_DESCRIBE_STRUCT(WarriorUnitDataSaveFormat, (), (UniverseType, WarriorUnitType, CultureType, IsAllie))

struct PersonalAttributesDataSaveFormat {
    float Health = 0;
    float Defence = 0;
    float Damage = 0;
    float Speed = 0;
    float AttackRange = 0;
    float ImpactRadius = 0;
};
BOOST_DESCRIBE_STRUCT(PersonalAttributesDataSaveFormat, (), (Health, Defence, Damage, Speed, AttackRange, ImpactRadius))

/// Whether each figure that the object holds reads as what it stands for. A figure that was no number is written as
/// null, so a null does not read either.
template <DescribedRecord Figures>
bool IsEachFigureRead(const std::optional<JsonValue>& json)
{
    if (!json)
        return true;
    if (!json->IsObject())
        return false;
    // The walk over the fields cannot stop early, so a failure is remembered and the rest are
    // still tried. A figure that is absent counts as read; one whose conversion throws FormatError
    // does not.
    bool isRead = true;
    boost::mp11::mp_for_each<boost::describe::describe_members<Figures, boost::describe::mod_public>>([&](auto field) {
        using Figure = std::remove_cvref_t<decltype(std::declval<Figures&>().*field.pointer)>;
        try {
            if (const std::optional<JsonValue> figure = json->Find(field.name))
                (void)figure->template As<Figure>();
        } catch (const FormatError&) {
            isRead = false;
        }
    });
    return isRead;
}

} // namespace

std::string WarriorUnitData::ToString() const
{
    return fmt::format("WarriorUnitType {}\nUniverseType {}\nCultureType {}\nIsAllie {}", WarriorType, UniverseType,
                       CultureType, FlagText(IsAllie));
}

void ReadJson(const JsonValue& json, WarriorUnitData& unit)
{
    const auto saved = json.As<WarriorUnitDataSaveFormat>();
    // The play record puts the culture before the warrior type, the reverse of the save format, so
    // the values are reordered here.
    unit = {saved.UniverseType, saved.CultureType, saved.WarriorUnitType, saved.IsAllie};
}

void WriteJson(JsonWriter& writer, const WarriorUnitData& unit)
{
    WriteJson(writer, WarriorUnitDataSaveFormat{unit.UniverseType, unit.WarriorType, unit.CultureType, unit.IsAllie});
}

// Adds to the three figures and leaves speed, reach and splash alone: health 100 with 20 becomes
// 120. The result is not checked here.
void PersonalAttributesData::Upgrade(float health, float defence, float damage)
{
    Health += health;
    Defence += defence;
    AttackDamage += damage;
}

bool PersonalAttributesData::IsSound() const
{
    // The lower bounds also turn away a NaN in the figures they test, since a comparison with NaN
    // is false. ImpactRadius has no lower bound here; a strike treats 0 or less as no splash.
    return Health > 0 && Defence >= 0 && AttackDamage >= 0 && Speed > 0 && AttackRange > 0 &&
           std::max({Health, Defence, AttackDamage, Speed, AttackRange, ImpactRadius}) <= LargestFigure;
}

std::string PersonalAttributesData::ToString() const
{
    return fmt::format("Health: {}\nDefence: {}\nAttackDamage: {}\nSpeed: {}\nAttackRange: {}\nImpactRadius: {}",
                       Health, Defence, AttackDamage, Speed, AttackRange, ImpactRadius);
}

void ReadJson(const JsonValue& json, PersonalAttributesData& attributes)
{
    const auto saved = json.As<PersonalAttributesDataSaveFormat>();
    // The figures are matched by position and are all floats, so a swapped pair would still
    // compile. The third, Damage, lands in AttackDamage.
    attributes = {saved.Health, saved.Defence, saved.Damage, saved.Speed, saved.AttackRange, saved.ImpactRadius};
}

void WriteJson(JsonWriter& writer, const PersonalAttributesData& attributes)
{
    WriteJson(writer,
              PersonalAttributesDataSaveFormat{attributes.Health, attributes.Defence, attributes.AttackDamage,
                                               attributes.Speed, attributes.AttackRange, attributes.ImpactRadius});
}

std::string WarriorsMarketData::ToString() const
{
    return fmt::format("UnlockCost: {}\nKillRewardCost: {}\nProgressXp: {}\nEnergyCost: {}", UnlockCost, KillRewardCost,
                       ProgressXp, EnergyCost);
}

bool WarriorElementData::IsSound() const
{
    // The names bind by position, so they must follow the order in which WarriorsMarketData
    // declares its fields.
    const auto& [unlockCost, killRewardCost, progressXp, energyCost] = WarriorsMarketData;
    return AttributesData.IsSound() && unlockCost >= 0 && killRewardCost >= 0 && progressXp >= 0 && energyCost >= 0 &&
           std::max(killRewardCost, progressXp) <= LargestFigure;
}

void ReadJson(const JsonValue& json, WarriorElementData& data)
{
    // Runs before anything is written to data, so a failure here leaves it as it was. A strict
    // read skips this check and relies on the general reader alone.
    if (json.IsForgiving() && json.IsObject() &&
        !(IsEachFigureRead<PersonalAttributesDataSaveFormat>(json.Find("AttributesData")) &&
          IsEachFigureRead<WarriorsMarketData>(json.Find("WarriorsMarketData"))))
        json.Fail("figures that all read");
    // The explicit template argument picks the general reader; without it this call would choose
    // this same function and recurse without end.
    ReadJson<WarriorElementData>(json, data);
}

std::string WarriorElementData::ToString() const
{
    return fmt::format("AttributesData: {}\nWarriorsMarketData: {}", AttributesData.ToString(),
                       WarriorsMarketData.ToString());
}

std::string WarriorCountingServerData::ToString() const
{
    return fmt::format("CultureType: {}\n| WarriorType: {}\n| Count: {}", CultureType, WarriorType, Count);
}

} // namespace zembrolt
