/*
 * Builds the dockable panel around the 3D view, after finding out whether the display can give a
 * usable OpenGL context. The answer decides whether a real view or a plain frame takes the main
 * place; layout and the other controls work the same with either. A resize travels from the
 * content widget to the panel, which derives a new layout from the last one and moves its
 * controls. The two scroll bars themselves hold the chosen frame bounds, and the labels are
 * refreshed from them.
 */
#include "pathscope/view3d/ui/view3d_panel.h"

#include "pathscope/view3d/ui/view3d_widget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace pathscope {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The leak check of the address sanitizer runs at exit, after the window system has closed its
// display and unloaded the GL driver: the blocks the driver still held then look like leaks of
// an unknown module. A driver kept loaded keeps them reachable, and the check sees only ours.
void KeepGLDriverLoaded() {
    // Visits the loaded modules in turn; returning 0 from the callback carries on to the next one.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            const std::size_t n = name ? std::strlen(name) : 0;
            // RTLD_NOLOAD loads nothing new and only finds the module already in memory;
            // RTLD_NODELETE then keeps it there even after its last dlclose.
            if (n > 7 && std::strcmp(name + n - 7, "_dri.so") == 0)
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepGLDriverLoaded() {}
#endif

void Place(QWidget* w, const ControlRect& r) {
    w->setGeometry(r.left, r.top, r.width, r.height);
}

} // namespace

// Returns the reason as text, or nothing when OpenGL works. It goes as far as making a trial
// context current, since creating one does not prove that it can be used.
std::optional<std::string> OpenGLProblem() {
    const std::string head = "Cannot create the OpenGL rendering context of the 3D view. ";
    QOpenGLContext context;
    context.setFormat(View3DSurfaceFormat());
    if (!context.create()) return head + "The display offers no OpenGL.";
    if (context.isOpenGLES())
        return head + "The display offers only OpenGL ES, without fixed-function drawing.";
    QOffscreenSurface surface;
    // Takes the format the context really got, which may differ from the one requested, because
    // the surface has to be compatible with the context.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return head + "The context cannot be made current.";
    // Has to come after the context was made current: only a driver that is already loaded can be
    // found.
    KeepGLDriverLoaded();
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

View3DPanel::View3DPanel(QWidget* parent) : QDockWidget(QStringLiteral("OpenGl"), parent) {
    setObjectName(QStringLiteral("Panel3"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new Content(this);
    content->setMinimumSize(60, 80);

    // Only the branch with OpenGL creates a view, so code that needs view_ checks it for null, as
    // the connections below do.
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
    ScrollBar1Bound = new QLabel(content);
    ScrollBar1Bound->setObjectName(QStringLiteral("ScrollBar1Bound"));
    ScrollBar2Bound = new QLabel(content);
    ScrollBar2Bound->setObjectName(QStringLiteral("ScrollBar2Bound"));
    for (QLabel* l : {ScrollBar1Bound, ScrollBar2Bound})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No signal is connected yet, so the labels get their first texts by a direct call.
    ShowFrameBounds();
    PlaceControls();
    // Handed over once all the controls exist, because a resize of the content places every one of
    // them.
    setWidget(content);

    for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
        // Qt calls slots in the order they were connected, so the labels already show the new
        // value when FrameScrollBarChanged is reached.
        connect(s, &QScrollBar::valueChanged, this, &View3DPanel::ShowFrameBounds);
        connect(s, &QScrollBar::valueChanged, this, &View3DPanel::FrameScrollBarChanged);
    }
    // Unlike toggled, clicked is not emitted when code calls setChecked.
    connect(CheckBox3, &QCheckBox::clicked, this, &View3DPanel::CheckBox3Clicked);
    if (view_) {
        connect(view_, &View3DWidget::MouseDown, this, &View3DPanel::Panel1MouseDown);
        connect(view_, &View3DWidget::MouseMove, this, &View3DPanel::Panel1MouseMove);
        connect(view_, &View3DWidget::MouseUp, this, &View3DPanel::Panel1MouseUp);
        connect(view_, &View3DWidget::Wheel, this, &View3DPanel::Panel1Wheel);
        connect(view_, &View3DWidget::DoubleClick, this, &View3DPanel::Panel1DoubleClick);
    }
}

void View3DPanel::Panel3Resize(int clientWidth, int clientHeight) {
    // The qualified name picks the free function; unqualified, the name would find this method.
    // Each result is the input for the next resize, so layout_ must not be skipped or reset in
    // between.
    layout_ = pathscope::Panel3Resize(layout_, clientWidth, clientHeight);
    PlaceControls();
}

void View3DPanel::PlaceControls() {
    Place(Panel1, layout_.Panel1);
    Place(ScrollBar1, layout_.ScrollBar1);
    Place(ScrollBar2, layout_.ScrollBar2);
    Place(CheckBox3, layout_.CheckBox3);
    Place(ScrollBar1Bound, layout_.ScrollBar1Bound);
    Place(ScrollBar2Bound, layout_.ScrollBar2Bound);
}

int View3DPanel::FrameLow() const {
    // The lower bound sits on ScrollBar2 and the upper one on ScrollBar1, against the order of
    // their numbers.
    return ScrollBar2->value();
}

int View3DPanel::FrameHigh() const {
    return ScrollBar1->value();
}

void View3DPanel::ShowFrameRange(int largest) {
    // With the bars' signals blocked until the return, a new range does not reach
    // FrameScrollBarChanged, and the labels need the explicit refresh at the end.
    const QSignalBlocker block1(ScrollBar1);
    const QSignalBlocker block2(ScrollBar2);
    // The maximum goes first because setValue clamps to the range: with an old maximum of 100,
    // setting 250 beforehand would stop at 100.
    ScrollBar1->setMaximum(largest);
    ScrollBar1->setValue(largest);
    // The lower bound keeps its value if it still fits: from 80, a largest of 200 leaves 80, while
    // 50 pulls it down to 50.
    ScrollBar2->setMaximum(largest);
    ShowFrameBounds();
}

bool View3DPanel::ColourByQuantity() const {
    return CheckBox3->isChecked();
}

void View3DPanel::ShowFrameBounds() {
    ScrollBar1Bound->setText(QString::number(ScrollBar1->value()));
    ScrollBar2Bound->setText(QString::number(ScrollBar2->value()));
}

} // namespace pathscope
