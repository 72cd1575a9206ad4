// TForm1: the language table's texts on the window.

#include "pathscope/app/form1.h"

#include "pathscope/texts/language_steps.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>

namespace pathscope::app {

std::string TForm1::LangText(int row) const {
    // Without a language table there is nothing to read and nothing to complain about again:
    // start-up has reported the missing file once.
    if (Tables[TextTables::LangTable].empty()) return {};
    return Tables.LangText(row);
}

void TForm1::SetCaption(const QString& control, const QString& text) {
    QWidget* w = findChild<QWidget*>(control);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

void TForm1::TranslateToolkitDialogs(int language) {
    // The toolkit's own texts (dialog buttons) in the language of the window: Czech and Italian
    // from the toolkit's translations, English as built in.
    static const char* const kToolkitTranslations[] = {"qtbase_cs", "qtbase_it", nullptr};
    if (language == toolkitLanguage_) return;
    toolkitLanguage_ = language;
    QCoreApplication::removeTranslator(&toolkitTranslator_);
    const char* name = language >= 0 && language < 3 ? kToolkitTranslations[language] : nullptr;
    if (name && toolkitTranslator_.load(QString::fromLatin1(name),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTranslator_);
}

void TForm1::ApplyLanguage(int language) {
    TranslateToolkitDialogs(language);
    if (Tables[TextTables::LangTable].empty()) {
        // The form's own texts stay.
        setWindowTitle(openDialogFileName_.isEmpty() ? QStringLiteral("Pathscope")
                                                     : QStringLiteral("Pathscope ") + openDialogFileName_);
        return;
    }
    const auto row = [&](int r) { return QString::fromStdString(Tables.LangTextIn(language, r)); };
    // While column 15 and its error column hold radii, the table names them as "abs(a)@3D" in
    // the new language (the error items from their quantities' names), and the radius names go
    // back on afterwards; the new names wait for the next file.
    const bool radii = RestoreRadiusItemNames();
    QString errorPrefix;
    for (const LanguageStep& step : kLanguageSteps) {
        const QString control =
            QString::fromLatin1(step.control.data(), static_cast<qsizetype>(step.control.size()));
        switch (step.action) {
        case LanguageAction::WindowCaption:
            setWindowTitle(row(step.row) + QLatin1Char(' ') + openDialogFileName_);
            break;
        case LanguageAction::Text:
            SetCaption(control, row(step.row));
            break;
        case LanguageAction::Item:
            if (auto* g = findChild<RadioGroup*>(control)) g->SetItemText(step.item, row(step.row));
            break;
        case LanguageAction::ErrorItems:
            // Items 17-26 name the deviations of the quantities of items 2-11.
            errorPrefix = row(step.row);
            for (int k = 2; k <= 11; ++k)
                RadioGroup2->SetItemText(k + 15, errorPrefix + RadioGroup2->ItemText(k));
            break;
        case LanguageAction::DstItems: {
            const QString dst = row(step.row);
            RadioGroup2->SetItemText(12, dst);
            RadioGroup2->SetItemText(27, errorPrefix + dst);
            break;
        }
        case LanguageAction::CopyQuantityLists:
            Panel2->SetQuantityNames(RadioGroup2->Items());
            Panel2->SetQuantityEnabled(RadioGroup2->isEnabled());
            Panel4->SetQuantityNames(RadioGroup2->Items());
            break;
        }
    }
    // The panels' title bars follow the buttons that open them.
    Panel2->setWindowTitle(Button11->text());
    Panel4->setWindowTitle(Button13->text());
    ShowFigureTexts(language);
    if (radii) ShowRadiusItems();
}

void TForm1::RadioGroup1Click(int index) {
    ApplyLanguage(index);
    Tables.LanguageIndex = index;
    Guarded([this] { RewriteRunTimeTexts(); });
}

void TForm1::RewriteRunTimeTexts() {
    // No window shows two languages: the texts written at run time follow at once.
    if (!FileLoaded()) return;
    ShowTrajectoryCount();
    CountSelectedTrajectories();
    SummarizeQuantity();
    ClearReadout();
    // Label20 is named after Button11.
    if (!Panel2->isHidden()) DrawCorrelation();
}

} // namespace pathscope::app
