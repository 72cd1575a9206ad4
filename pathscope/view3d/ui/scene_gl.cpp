/*
 * Draws a complete scene with fixed-function OpenGL into whichever framebuffer is bound. Camera
 * and projection go into the matrix stacks first, and all later vertices, sent in the scene's own
 * units, pass through them. The scene is only read.
 */
#include "pathscope/view3d/ui/scene_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace pathscope {
namespace {

void Vertex(const Point3& p) {
    glVertex3f(p.x, p.y, p.z);
}

void Colour(const Colour3& c) {
    glColor3f(c.red, c.green, c.blue);
}

// Two vertices make a segment. The array path reads a colour for each vertex, so colours must be
// at least as long as vertices; the other path uses the first colour of each pair.
void SendSegments(const Scene3D& scene, SegmentSending sending) {
    const std::size_t vertices = scene.vertices.size();
    if (vertices == 0) return;
    if (sending == SegmentSending::Arrays) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        // Stride 0 means tightly packed, so Point3 and Colour3 must each be exactly three floats.
        glVertexPointer(3, GL_FLOAT, 0, scene.vertices.data());
        glColorPointer(3, GL_FLOAT, 0, scene.colours.data());
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        return;
    }
    glBegin(GL_LINES);
    // A last vertex without a partner is left out: with 5 vertices, v takes 0 and 2.
    for (std::size_t v = 0; v + 1 < vertices; v += 2) {
        Colour(scene.colours[v]);
        Vertex(scene.vertices[v]);
        Vertex(scene.vertices[v + 1]);
    }
    glEnd();
}

} // namespace

void SendScene(const Scene3D& scene, const View3DCamera& camera, double aspect, int viewportWidth,
               int viewportHeight, SegmentSending sending) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewDegrees, aspect, kNearPlane, kFarPlane);

    // Each call multiplies the matrix on the right, so the transform named last acts first on
    // a vertex: centre the picture, scale it, turn about y, turn about x, move it away.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const DerivedMaxima& m = scene.maxima;
    // The eye looks along negative z, so a ViewDistance of -300 puts the picture's centre 300
    // units ahead.
    glTranslated(0, 0, camera.ViewDistance);
    glRotated(camera.AngleX, 1, 0, 0);
    glRotated(camera.AngleY, 0, 1, 0);
    glScaled(kAcrossScale, kAcrossScale, 1);
    // Centring lets the rotations turn about the middle: with maxX 1000, x = 1000 becomes 500
    // before scaling.
    glTranslated(-m.maxX / 2, -m.maxY / 2, -m.maxFrame / 2);

    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    SendSegments(scene, sending);

    glBegin(GL_QUADS);
    for (const Rect3* r : {&scene.lowerFrame, &scene.upperFrame}) {
        Colour(r->colour);
        for (const Point3& p : r->corners)
            Vertex(p);
    }
    glEnd();

    glBegin(GL_LINES);
    Colour(scene.timeAxis.colour);
    Vertex(scene.timeAxis.from);
    Vertex(scene.timeAxis.to);
    if (scene.centreLine) {
        Colour(scene.centreLine->colour);
        Vertex(scene.centreLine->from);
        Vertex(scene.centreLine->to);
    }
    glEnd();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

} // namespace pathscope
