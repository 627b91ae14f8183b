#pragma once

#include "engine/scene/Layout.h"

namespace zembrolt {

/// The templates that a location is made of. The first carries its root controller.
struct LoadDataHandler {
    std::vector<Layout> Templates;
};

/// Reads the lists of assets/data/load_data.json, by their names.
class StoredObjectLoader {
public:
    /// A list that is missing or empty is a ContentError.
    LoadDataHandler LoadStoredObject(std::string_view path) const;
};

} // namespace zembrolt
