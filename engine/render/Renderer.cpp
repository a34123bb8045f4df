/*
 * Maps a w by h rectangle through a transform into four coloured vertices; bottom corners take v1,
 * since v = 0 is the picture's top row.
 */
#include "render/Renderer.h"

namespace engine {

void makeQuad(Quad& q, const AffineTransform& t, float w, float h, float u0, float v0, float u1, float v1,
              Color4B color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = t.apply({x, y});
        return Vertex{p.x, p.y, u, v, color};
    };
    q.bl = corner(0, 0, u0, v1);
    q.br = corner(w, 0, u1, v1);
    q.tl = corner(0, h, u0, v0);
    q.tr = corner(w, h, u1, v0);
}

}  // namespace engine
