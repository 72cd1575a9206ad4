// Drives a converter window through its controls as a user does: paste into Memo1, press
// Button1, read Memo2, press Button2 and read the clipboard. Message boxes are recorded instead
// of shown.

#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace thermometry::testing {

struct Shown {
    QMessageBox::Icon icon;
    QString text;
};

inline QString SystemSeparator() {
    return QLocale::system().decimalPoint();
}

// Output written with '.' in the test, shown with the system's separator by the window.
inline QStringList InSystemNotation(const QStringList& lines) {
    QStringList out;
    for (QString line : lines)
        out << line.replace(QLatin1Char('.'), SystemSeparator());
    return out;
}

template <class T> T* Child(QWidget* form, const char* name) {
    T* child = form->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

// The form shown on screen, its messages appended to `shown`.
template <class Form> std::unique_ptr<Form> ShowForm(QList<Shown>& shown) {
    auto form = std::make_unique<Form>();
    form->SetMessageSink([&shown](QMessageBox::Icon icon, const QString& text) {
        shown.append({icon, text});
    });
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    return form;
}

// A radio button takes clicks on its indicator and text only, so the click goes to the indicator.
inline bool ClickRadioItem(QWidget* form, const char* name) {
    auto* item = Child<QRadioButton>(form, name);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    return item->isChecked();
}

inline void PasteAndConvert(QWidget* form, const QString& pasted) {
    auto* memo1 = Child<QPlainTextEdit>(form, "Memo1");
    QGuiApplication::clipboard()->setText(pasted);
    memo1->setFocus();
    QTest::keyClick(memo1, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
}

inline QStringList Memo2Lines(QWidget* form) {
    const QString text = Child<QPlainTextEdit>(form, "Memo2")->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

// What the Copy button puts on the clipboard.
inline QString CopiedText(QWidget* form) {
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

// The clipboard text of the given output lines: each ends in CR LF.
inline QString ClipboardText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace thermometry::testing
