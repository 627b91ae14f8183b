/*
 * Looks up a named list of layouts in the load data and turns it into templates for a location.
 */
#include "shell/loading/StoredObjectLoader.h"

#include "engine/base/Assets.h"
#include "engine/base/Records.h"

namespace zembrolt {

LoadDataHandler StoredObjectLoader::LoadStoredObject(std::string_view path) const
{
    const JsonValue list = Assets::ReadJsonFile("data/load_data.json")[path];
    // Checked before the conversion, so a returned handler has at least one template, the one with
    // the root controller.
    if (list.Items().empty())
        list.Fail("at least one layout");
    return {list.As<std::vector<Layout>>()};
}

} // namespace zembrolt
