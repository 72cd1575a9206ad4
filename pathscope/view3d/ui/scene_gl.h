#pragma once
// Sends a 3D scene to the current OpenGL context (OpenGL 1.1 with GLU), drawing state and all:
//   clear to white, colour and depth buffers; depth test off, so what comes later covers what
//   came before; perspective of 50 degrees with the surface's aspect, near 0.5, far 65536; the
//   model view of View3DCamera; polygons as outlines; the segments; the two frame rectangles;
//   the time axis and the centre line.
// Line width and all other drawing state keep the OpenGL defaults; polygons are filled again
// at the end, so that nothing else drawn in the context inherits the outlines.

#include "pathscope/view3d/camera.h"
#include "pathscope/view3d/scene.h"

namespace pathscope {

enum class SegmentSending {
    Arrays,        // client-side vertex and colour arrays, one glDrawArrays call
    VertexByVertex // glColor and glVertex per segment between one glBegin and glEnd
};

// `aspect` is the drawing surface's width over its height; the viewport covers
// viewportWidth x viewportHeight device pixels.
void SendScene(const Scene3D& scene, const View3DCamera& camera, double aspect, int viewportWidth,
               int viewportHeight, SegmentSending sending = SegmentSending::Arrays);

} // namespace pathscope
