#pragma once
// Panel3, the dockable 3D panel: the drawing surface Panel1 with the frame window's scroll bars
// ScrollBar1 (upper bound) and ScrollBar2 (lower bound) and CheckBox3 (colour by quantity)
// under it, laid out anew at every change of the panel's size (docked, floating or resized).
//
// On a display without OpenGL the panel keeps its controls, Panel1 is a plain frame that draws
// nothing, and OpenGLError() tells why; the window reports that text once and stays usable.
// The panel decides nothing: each control event is a signal of its own, and the window keeps
// the state and redraws.

#include "pathscope/input/mouse_button.h"
#include "pathscope/view3d/panel3_layout.h"

#include <QDockWidget>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace pathscope {

class View3DWidget;

// Whether this display can give the 3D view its surface; the message when it cannot.
std::optional<std::string> OpenGLProblem();

class View3DPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit View3DPanel(QWidget* parent = nullptr);

    // The 3D view; null when there is no OpenGL.
    View3DWidget* View() const { return view_; }
    // Empty when the view is there.
    const std::string& OpenGLError() const { return openGLError_; }
    // The places of Panel1, the scroll bars and the check box now.
    const Panel3Layout& Layout() const { return layout_; }


    // The frame window of the bars: the lower bound (ScrollBar2) and the upper one (ScrollBar1).
    int FrameLow() const;
    int FrameHigh() const;
    // After a load: both bars range up to `largest`, the upper one standing there, without the
    // signals of a user's move.
    void ShowFrameRange(int largest);
    bool ColourByQuantity() const; // CheckBox3

  signals:
    void FrameScrollBarChanged(); // ScrollBar1 or ScrollBar2 moved by the user
    void CheckBox3Clicked();
    // The mouse on the drawing surface, x and y in its pixels.
    void Panel1MouseDown(int x, int y, pathscope::MouseButton button);
    void Panel1MouseMove(int x, int y);
    void Panel1MouseUp(int x, int y, pathscope::MouseButton button);

  private:
    // Writes the bars' frames beside them (also after they were set with their signals held).
    void ShowFrameBounds();

    QWidget* Panel1;        // the drawing surface: View(), or a plain frame without OpenGL
    QScrollBar* ScrollBar1; // upper frame bound
    QScrollBar* ScrollBar2; // lower frame bound
    // The frames the two bars stand at, beside them.
    QLabel* ScrollBar1Bound;
    QLabel* ScrollBar2Bound;
    QCheckBox* CheckBox3; // colour the view by the histogram's quantity

    class Content;
    void Panel3Resize(int clientWidth, int clientHeight);
    // Every control at its rectangle of layout_.
    void PlaceControls();

    View3DWidget* view_ = nullptr;
    std::string openGLError_;
    Panel3Layout layout_ = kPanel3Start;
};

} // namespace pathscope
