// TForm1: the language table's texts on the window, and the quantity lists that name what the
// tables hold.

#include "pathscope/app/form1.h"

#include "pathscope/app/window_controllers.h"
#include "pathscope/app/panels/quantity_panel.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/core/track_table.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/lagrangian_panel.h"
#include "pathscope/widgets/radio_group.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace pathscope::app {

namespace {

void SetCaption(QWidget& window, const QString& control, const QString& text) {
    QWidget* w = window.findChild<QWidget*>(control);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* d = qobject_cast<QDockWidget*>(w))
        d->setWindowTitle(text);
}

// An item of a list or radio group, or with kPlaceholder the text of a list with no choice.
void SetItem(QWidget& window, const QString& control, int item, const QString& text) {
    QWidget* w = window.findChild<QWidget*>(control);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (item == texts::kPlaceholder)
            c->setPlaceholderText(text);
        else if (item < c->count())
            c->setItemText(item, text);
    } else if (auto* g = qobject_cast<RadioGroup*>(w)) {
        g->SetItemText(item, text);
    }
}

// `names` with columns 15 and 30 named for what they hold in table `id`.
QStringList NamedFor(QStringList names, const TrackSession& session, TableId id) {
    for (int item = 0; item < static_cast<int>(names.size()); ++item) {
        const std::string_view radius = RadiusLabel(session, id, item + col::FirstQuantity);
        if (!radius.empty()) names[item] = QString::fromUtf8(radius.data(), static_cast<qsizetype>(radius.size()));
    }
    return names;
}

} // namespace

void TForm1::TranslateToolkitDialogs(int language) {
    // The toolkit's own texts (dialog buttons) in the language of the window: Czech and Italian
    // from the toolkit's translations, English as built in.
    static const char* const kToolkitTranslations[] = {"qtbase_cs", "qtbase_it", nullptr};
    if (language == toolkitLanguage_) return;
    toolkitLanguage_ = language;
    QCoreApplication::removeTranslator(&toolkitTranslator_);
    const char* name = language >= 0 && language < 3 ? kToolkitTranslations[language] : nullptr;
    if (name &&
        toolkitTranslator_.load(QString::fromLatin1(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTranslator_);
}

void TForm1::ShowQuantityNames() {
    const QStringList view = NamedFor(quantityNames_, session_, session_.Selectors().View);
    for (int k = 0; k < static_cast<int>(view.size()); ++k)
        quantityPanel_->SetItemText(k, view[k]);
    Panel4->SetQuantityNames(view);
    Panel2->SetQuantityNames(NamedFor(quantityNames_, session_, session_.Selectors().CorrY));
    Panel2->SetQuantityEnabled(quantityPanel_->QuantityEnabled());
}

void TForm1::ApplyPanelTexts(int language) {
    for (const texts::PanelText& t : texts::kPanelTexts) {
        if (t.control.empty()) continue;
        const QString control = QString::fromLatin1(t.control.data(), static_cast<qsizetype>(t.control.size()));
        const QString text = texts_.WrittenOrEnglish(t.row, language);
        if (t.item == -1)
            SetCaption(*this, control, text);
        else if (control == QLatin1String("RadioGroup2"))
            quantityPanel_->SetItemText(t.item, text);
        else
            SetItem(*this, control, t.item, text);
    }
    // The texts put together where they are shown.
    Panel4->RenameComparedShare();
    Panel2->SetCovariancePrefix(texts_.WrittenOrEnglish(texts::lang_row::CovariancePrefix, language));
    Panel6->SetTitlePrefixes(texts_.WrittenOrEnglish(texts::lang_row::ShapePrefix, language),
                             texts_.WrittenOrEnglish(texts::lang_row::SelectedPrefix, language));
    quantityPanel_->SetBoxCaptions(texts_.WrittenOrEnglish(texts::lang_row::SmoothedBox, language),
                                   texts_.WrittenOrEnglish(texts::lang_row::RadialBox, language),
                                   texts_.WrittenOrEnglish(texts::lang_row::EarlierScale, language));
}

void TForm1::ApplyLanguage(int language) {
    TranslateToolkitDialogs(language);
    // The Lagrangian statistics' captions have English ones built in, for a table without them.
    for (const texts::ControlText& t : texts::kLagrangianTexts)
        if (!t.control.empty())
            SetCaption(*this, QString::fromLatin1(t.control.data(), static_cast<qsizetype>(t.control.size())),
                       texts_.CaptionOrEnglish(t.row, language));
    lagrangianPanel_->setWindowTitle(settingsPanel_->CaptionOf("Button31"));
    controllers_->lagrangian->ShowTexts(language);
    controllers_->desktop->ShowTexts(language);
    if (!texts_.HasLanguageTable()) {
        // The form's own texts stay.
        setWindowTitle(context_->WindowCaption());
        return;
    }
    const auto row = [&](int r) { return QString::fromStdString(texts_.Tables().LangTextIn(language, r)); };
    // The language's names go on the quantity items as the table gives them; columns 15 and 30
    // are named for what they hold afterwards.
    for (int k = 0; k < static_cast<int>(quantityNames_.size()); ++k)
        quantityPanel_->SetItemText(k, quantityNames_[k]);
    ApplyPanelTexts(language);
    QString errorPrefix;
    for (const texts::LanguageStep& step : texts::kLanguageSteps) {
        const QString control = QString::fromLatin1(step.control.data(), static_cast<qsizetype>(step.control.size()));
        switch (step.action) {
        case texts::LanguageAction::WindowCaption:
            setWindowTitle(row(step.row) + QLatin1Char(' ') + state_.fileName);
            break;
        case texts::LanguageAction::Text:
            SetCaption(*this, control, row(step.row));
            break;
        case texts::LanguageAction::Item:
            if (control == QLatin1String("RadioGroup2"))
                quantityPanel_->SetItemText(step.item, row(step.row));
            else if (auto* g = findChild<RadioGroup*>(control))
                g->SetItemText(step.item, row(step.row));
            break;
        case texts::LanguageAction::ErrorItems:
            // Items 17-26 name the deviations of the quantities of items 2-11.
            errorPrefix = row(step.row);
            for (int k = 2; k <= 11; ++k)
                quantityPanel_->SetItemText(k + 15, errorPrefix + quantityPanel_->ItemText(k));
            break;
        case texts::LanguageAction::DstItems: {
            const QString dst = row(step.row);
            quantityPanel_->SetItemText(12, dst);
            quantityPanel_->SetItemText(27, errorPrefix + dst);
            break;
        }
        case texts::LanguageAction::CopyQuantityLists:
            quantityNames_ = quantityPanel_->Items();
            ShowQuantityNames();
            break;
        case texts::LanguageAction::ToolTip:
            if (QWidget* w = findChild<QWidget*>(control))
                w->setToolTip(QString::fromStdString(texts_.RowAsWritten(step.row, language)));
            break;
        }
    }
    // The panels' title bars follow the buttons that open them.
    Panel2->setWindowTitle(settingsPanel_->CaptionOf("Button11"));
    Panel4->setWindowTitle(settingsPanel_->CaptionOf("Button13"));
    controllers_->figures->ShowTexts(language);
}

void TForm1::FitColumns(int dockWidth) {
    if (Panel3->isHidden() || Panel3->isFloating()) return;
    const auto* scroll = static_cast<const QScrollArea*>(centralWidget());
    const int room = width() - scroll->widget()->minimumSizeHint().width() - 2 * scroll->frameWidth() -
                     style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    if (dockWidth > room)
        resizeDocks({Panel3}, {std::max(Panel3->minimumSizeHint().width(), room)}, Qt::Horizontal);
}

void TForm1::LanguageClick(int language) {
    ApplyLanguage(language);
    texts_.SetLanguage(language);
    // The captions of another language may need wider columns: once the layouts have taken
    // in the new texts.
    QTimer::singleShot(0, this, [this] { FitColumns(Panel3->width()); });
    // No window shows two languages: the texts written at run time follow at once.
    guard_->Run([this] {
        if (!session_.FileLoaded()) return;
        controllers_->load->ShowTrajectoryCount();
        controllers_->load->ShowSelectedCount();
        controllers_->histogram->Summarize();
        controllers_->histogram->ClearReadout();
        // Label20 is named after Button11.
        refresher_.Redraw({ViewPart::Correlation});
    });
}

} // namespace pathscope::app
