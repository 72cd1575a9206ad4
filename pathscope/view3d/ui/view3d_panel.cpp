#include "pathscope/view3d/ui/view3d_panel.h"

#include "pathscope/view3d/ui/view3d_widget.h"

#include <QCheckBox>
#include <QFrame>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QScrollBar>

namespace pathscope {

std::optional<std::string> OpenGLProblem() {
    const std::string head = "Cannot create the OpenGL rendering context of the 3D view. ";
    QOpenGLContext context;
    context.setFormat(View3DSurfaceFormat());
    if (!context.create()) return head + "The display offers no OpenGL.";
    if (context.isOpenGLES())
        return head + "The display offers only OpenGL ES, without fixed-function drawing.";
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return head + "The context cannot be made current.";
    context.doneCurrent();
    return std::nullopt;
}

// The panel's client area: places its controls by the layout whenever its size changes.
class View3DPanel::Content : public QWidget {
  public:
    Content(View3DPanel* panel) : QWidget(panel), panel_(panel) {}
    QSize sizeHint() const override { return {281, 321}; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        panel_->Panel3Resize(event->size().width(), event->size().height());
    }

  private:
    View3DPanel* panel_;
};

namespace {

void Place(QWidget* w, const ControlRect& r) {
    w->setGeometry(r.left, r.top, r.width, r.height);
}

} // namespace

View3DPanel::View3DPanel(QWidget* parent) : QDockWidget(QStringLiteral("OpenGl"), parent) {
    setObjectName(QStringLiteral("Panel3"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new Content(this);
    content->setMinimumSize(60, 80);

    if (std::optional<std::string> problem = OpenGLProblem()) {
        openGLError_ = std::move(*problem);
        auto* frame = new QFrame(content);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setObjectName(QStringLiteral("Panel1"));
        Panel1 = frame;
    } else {
        view_ = new View3DWidget(content);
        Panel1 = view_;
    }
    ScrollBar1 = new QScrollBar(Qt::Horizontal, content);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar2 = new QScrollBar(Qt::Horizontal, content);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
        s->setRange(0, 100);
        s->setValue(0);
    }
    CheckBox3 = new QCheckBox(content);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    Place(Panel1, layout_.Panel1);
    Place(ScrollBar1, layout_.ScrollBar1);
    Place(ScrollBar2, layout_.ScrollBar2);
    Place(CheckBox3, layout_.CheckBox3);
    setWidget(content);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &View3DPanel::FrameScrollBarChanged);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &View3DPanel::FrameScrollBarChanged);
    connect(CheckBox3, &QCheckBox::clicked, this, &View3DPanel::CheckBox3Clicked);
    if (view_) {
        connect(view_, &View3DWidget::MouseDown, this, &View3DPanel::Panel1MouseDown);
        connect(view_, &View3DWidget::MouseMove, this, &View3DPanel::Panel1MouseMove);
        connect(view_, &View3DWidget::MouseUp, this, &View3DPanel::Panel1MouseUp);
    }
}

void View3DPanel::Panel3Resize(int clientWidth, int clientHeight) {
    layout_ = pathscope::Panel3Resize(layout_, clientWidth, clientHeight);
    Place(Panel1, layout_.Panel1);
    Place(ScrollBar1, layout_.ScrollBar1);
    Place(ScrollBar2, layout_.ScrollBar2);
    Place(CheckBox3, layout_.CheckBox3);
}

} // namespace pathscope
