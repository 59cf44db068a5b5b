/*
 * Asks `Box` for the area of the widget's own node.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Box.h"

namespace brixo {

Rect Widget::area() const { return Box::areaOf(node()); }

} // namespace brixo
