#pragma once
// Small makers of named controls for the window's own panels: every control carries the object
// name the language steps and the tests find it by.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QString>

namespace pathscope::app::panels {

template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    return Named(new QPushButton(text, parent), name);
}

inline QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

inline QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int width = 64) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setFixedWidth(width);
    return e;
}

inline QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    return Named(new QCheckBox(text, parent), name);
}

// Keeps a control's place in its layout while it is hidden, so that showing it moves nothing.
inline void KeepPlace(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace pathscope::app::panels
