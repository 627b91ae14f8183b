#pragma once

#include "engine/scene/Layout.h"

#include <vector>

namespace zembrolt {

/// Shows a view for each row, as far as the views go, and calls `fill(view, row)`. Views left over are hidden.
template <class View, class Rows, class Fill>
void FillViews(const std::vector<View*>& views, const Rows& rows, Fill fill)
{
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < rows.size());
        if (i < rows.size())
            fill(*views[i], rows[i]);
    }
}

/// The same, after making whatever views are lacking from the layout, as the last children of `parent`.
template <class View, class Rows, class Fill>
void FillViews(std::vector<View*>& views, const Layout& layout, Node& parent, const Rows& rows, Fill fill)
{
    while (views.size() < rows.size())
        views.push_back(&layout.Instantiate<View>(parent));
    FillViews(views, rows, fill);
}

} // namespace zembrolt
