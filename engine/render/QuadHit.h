#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace engine {

struct CanvasQuad;

// Whether the quad, drawn inside the clip (canvas points, y up), leaves a picture at the canvas
// point that hides some of what lies below it: the point lies inside the quad and the clip, the
// quad's mask lets it through, the texel there has some alpha, and the quad's blend does more
// than add light (an additive picture is seen through).
bool quadHidesPoint(const CanvasQuad& quad, const Rect& clip, const Point& point);

} // namespace engine
