#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

namespace zembrolt {

/// What a table's Read says of its own file once the first `from` in it has become `to`. Empty if it finds no fault.
template <class Table>
std::string TableFault(const std::string& path, std::string_view from, std::string_view to)
{
    std::string text = Assets::ReadFile(path);
    text.replace(text.find(from), from.size(), to);
    try {
        Table::Read(JsonValue::Parse(text, path, JsonOrigin::Content));
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

} // namespace zembrolt
