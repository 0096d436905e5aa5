// Canvas: marks a screen root. Every widget beneath it draws (and takes
// clicks) above the widgets of canvases with a lower sorting order; widgets
// with no canvas above them count as order 0.
//
//     root.AddComponent<Canvas>().sortingOrder = 10;   // a popup layer
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr std::string_view kTypeName = "Canvas";

    int sortingOrder = 0;

    void Reflect(FieldVisitor& v) override { Field(v, "sortingOrder", sortingOrder); }
};

}  // namespace platform
