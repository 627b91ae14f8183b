#include "players/Eyes.h"

#include "battle/cards/WarriorCard.h"
#include "battle/fields/Battlefield.h"
#include "battle/resources/army/WarriorStagesItem.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Sight.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr std::string_view LiftedButtons = "buttonsContainer";
constexpr std::string_view FullStar = "ui/pip_full";
/// Each a thousand times the one before.
constexpr std::string_view AmountSuffixes = "KMBT";

void CollectNodes(const Node& parent, std::string_view path, std::vector<const Node*>& found)
{
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (child->Name() != path.substr(0, slash))
            CollectNodes(*child, path, found);
        else if (slash != std::string_view::npos)
            CollectNodes(*child, path.substr(slash + 1), found);
        else
            found.push_back(child.get());
    }
}

std::vector<const Node*> ShownNodes(std::string_view path)
{
    std::vector<const Node*> found;
    CollectNodes(Scene::Root(), path, found);
    return found;
}

template <class T>
std::vector<const T*> Shown(std::string_view path)
{
    std::vector<const T*> found;
    for (const Node* const node : ShownNodes(path))
        std::ranges::copy_if(node->GetAll<T>(), std::back_inserter(found), &T::IsActiveAndEnabled);
    return found;
}

template <class Portrait>
SeenWarrior See(const Portrait& portrait)
{
    const Node& node = portrait.GetNode();
    const auto isFullStar = [](const Image* image) {
        return image->GetSprite() && image->GetSprite().Path() == FullStar;
    };
    return {.Culture = portrait.WarriorUnitData().CultureType,
            .Type = portrait.WarriorUnitData().WarriorType,
            .Stars = static_cast<int>(std::ranges::count_if(node.GetAll<Image>(), isFullStar)),
            .Pixel = FindTapPixel(*node.Require<Button>("innerButton"))};
}

} // namespace

std::vector<Vec2> Eyes::Buttons(std::string_view path)
{
    std::vector<Vec2> pixels;
    for (const zembrolt::Button* const button : Shown<zembrolt::Button>(path)) {
        if (const std::optional<Vec2> pixel = FindTapPixel(*button))
            pixels.push_back(*pixel);
    }
    return pixels;
}

std::optional<Vec2> Eyes::Button(std::string_view path)
{
    const std::vector<Vec2> pixels = Buttons(path);
    return pixels.empty() ? std::nullopt : std::optional(pixels.front());
}

std::optional<Vec2> Eyes::GuidedButton()
{
    return Button(LiftedButtons);
}

bool Eyes::IsGuided()
{
    return !Shown<zembrolt::Button>(LiftedButtons).empty();
}

bool Eyes::Shows(std::string_view path)
{
    return !ShownNodes(path).empty();
}

double Eyes::Amount(std::string_view path)
{
    const std::vector<const Text*> labels = Shown<Text>(path);
    if (labels.empty())
        return 0;
    std::string text = labels.front()->GetText();
    text.erase(0, text.rfind('>') + 1);
    std::erase(text, ' ');
    std::ranges::replace(text, ',', '.');

    double unit = 1;
    if (const std::size_t suffix = text.empty() ? text.npos : AmountSuffixes.find(text.back()); suffix != text.npos) {
        unit = std::pow(1000.0, suffix + 1);
        text.pop_back();
    }
    return ParseNumber(text).value_or(0) * unit;
}

std::optional<CultureType> Eyes::Era()
{
    const std::vector<const Battlefield*> fields = Shown<Battlefield>("battlefieldParent");
    return fields.empty() ? std::nullopt : std::optional(fields.back()->BattlefieldCultureType());
}

std::vector<SeenWarrior> Eyes::Roster()
{
    std::vector<SeenWarrior> warriors;
    for (const WarriorStagesItemButton* const button : Shown<WarriorStagesItemButton>("warriorStageItems")) {
        if (!button->GetNode().Require("blockerImage")->IsActiveSelf())
            warriors.push_back(See(*button));
    }
    return warriors;
}

std::vector<SeenWarrior> Eyes::Cards(std::string_view path)
{
    std::vector<SeenWarrior> warriors;
    for (const WarriorCard* const card : Shown<WarriorCard>(path))
        warriors.push_back(See(*card));
    return warriors;
}

} // namespace zembrolt
