#pragma once

#include "engine/display/DisplayList.h"

#include <vector>

namespace testing_support {

// Every property a tween can move, of every object under root: equal
// readings at two times mean no tween moved anything there meanwhile.
inline std::vector<double> tweenedPropertiesUnder(const engine::DisplayList& displayList, engine::NodeHandle root) {
    std::vector<double> values;
    std::vector<engine::NodeHandle> pending{root};
    while (!pending.empty()) {
        const engine::Node* node = displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        values.insert(values.end(), {node->x, node->y, node->xScale, node->yScale, node->rotation, node->alpha,
                                     node->width, node->height, node->radius});
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    return values;
}

}  // namespace testing_support
