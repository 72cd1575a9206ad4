// One redraw of the 3D view with a million segments, in an OpenGL context like the view's own
// (the surface format of the 3D view, a 265 x 257 framebuffer): the segments sent as client-side
// arrays in one call against the same picture sent vertex by vertex. Each iteration is one
// whole frame, finished by the GL before the clock stops. Needs a display with OpenGL: run it
// under xvfb-run, where Mesa draws in software.
//
// "DragFrame" adds what every mouse move of a drag costs besides the drawing: building the
// scene again from the table.
//
// Under Mesa's software renderer nearly all of a frame goes into setting up and filling the
// lines, which both ways of sending share (its vertex-by-vertex path collects the vertices
// into buffers itself); the arrays' gain shows in full where the segments are clipped.
#include "pathscope/view3d/ui/scene_gl.h"
#include "pathscope/view3d/ui/view3d_widget.h"
#include "view3d_tracks.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace pathscope;

constexpr int kWidth = 265, kHeight = 257;

struct GLTarget {
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;

    bool Make() {
        context.setFormat(View3DSurfaceFormat());
        if (!context.create()) return false;
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface)) return false;
        QOpenGLFramebufferObjectFormat f;
        f.setAttachment(QOpenGLFramebufferObject::Depth);
        fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, f);
        return fbo->bind();
    }
};

SceneInput Input() {
    SceneInput in;
    in.table = &view3d_bench::Tracks();
    in.selection.ScrollBar2Position = 0;
    in.selection.ScrollBar1Position = 5000;
    in.maxima = {1000, 1000, 5000};
    return in;
}

const Scene3D& MillionSegments() {
    static const Scene3D scene = BuildScene(Input());
    return scene;
}

// Camera 0 looks at the whole picture from the start distance, turned a little; camera 1
// looks away from it, so that every segment is clipped before it is drawn: what is left is
// the cost of handing the segments to the GL.
View3DCamera Camera(benchmark::State& state) {
    return state.range(0) == 0 ? View3DCamera{20, 30, -2000} : View3DCamera{0, 180, 100000};
}

void Frame(benchmark::State& state, SegmentSending sending) {
    const Scene3D& scene = MillionSegments();
    const View3DCamera camera = Camera(state);
    for (auto _ : state) {
        SendScene(scene, camera, double(kWidth) / kHeight, kWidth, kHeight, sending);
        glFinish();
    }
    state.counters["segments"] = static_cast<double>(scene.SegmentCount());
}

void FrameArrays(benchmark::State& state) {
    Frame(state, SegmentSending::Arrays);
}
void FrameVertexByVertex(benchmark::State& state) {
    Frame(state, SegmentSending::VertexByVertex);
}
BENCHMARK(FrameArrays)->ArgName("outOfView")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(FrameVertexByVertex)
    ->ArgName("outOfView")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

void DragFrame(benchmark::State& state) {
    const SceneInput in = Input();
    Scene3D scene = BuildScene(in);
    View3DCamera camera{20, 30, -2000};
    for (auto _ : state) {
        camera.AngleY += 1;
        BuildScene(in, scene);
        SendScene(scene, camera, double(kWidth) / kHeight, kWidth, kHeight);
        glFinish();
        camera.WrapAngles();
    }
}
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    GLTarget gl;
    if (!gl.Make()) {
        std::fprintf(stderr, "No OpenGL context: run this under xvfb-run.\n");
        return 1;
    }
    std::printf("OpenGL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
