// TForm1: start-up and close, the settings file, and the one error handler of the window.

#include "pathscope/app/form1.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/texts/data_paths.h"
#include "pathscope/texts/own_messages.h"
#include "pathscope/texts/stored_settings.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <new>

// The language table built into the program; a static library's resources are registered by
// hand.
static void RegisterShippedLanguageTable() {
    Q_INIT_RESOURCE(language);
}

namespace pathscope::app {
namespace {

const QString kSettingsFile = QStringLiteral("Posledni.TXT");

// The separator the user's number conversion accepts.
char SystemDecimalSep() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string Text(const QLineEdit* e) {
    return e->text().toStdString();
}

} // namespace

QString TForm1::SettingsPath() const {
    return QDir(configDir_).filePath(kSettingsFile);
}

bool TForm1::Guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const lab::PlatformError& e) {
        options_.showMessage(Text(DescribeFailure(e, [this](int row) { return MessageText(row); })));
        return false;
    } catch (const std::bad_alloc&) {
        ShowError(std::string(kOutOfMemory));
        return false;
    }
}

void TForm1::ShowError(const std::string& text) const {
    options_.showMessage(Text(TranslateOwnMessage(text, [this](int row) { return MessageText(row); })));
}

std::string TForm1::MessageText(int row) const {
    // Messages keep their full stops and commas: the cell is read without putting the decimal
    // separator in.
    const TextTable& table = Tables[TextTables::LangTable];
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return {};
    std::string_view line = table.Line(static_cast<std::size_t>(row));
    for (int c = 0; c < Tables.LanguageIndex; ++c) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return std::string(line.substr(0, line.find('\t')));
}

double TForm1::EditValue(const QLineEdit* edit) const {
    return lab::StrToFloat(Text(edit), DecimalSep());
}

int TForm1::EditInteger(const QLineEdit* edit) const {
    return lab::StrToInt(Text(edit));
}

void TForm1::FormCreate() {
    if (!options_.showMessage) {
        options_.showMessage = [this](const QString& text) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Pathscope"), text, QMessageBox::Ok, this);
            box.exec();
        };
    }
    if (!options_.chooseFile) {
        options_.chooseFile = [this](const QString& startDir) {
            return QFileDialog::getOpenFileName(this, QString(), startDir);
        };
    }
    Tables.DecimalSep = options_.decimalSep ? options_.decimalSep : SystemDecimalSep();
    Tables.ShowMessage = [this](const std::string& text) { ShowError(text); };

    LoadLanguageTable();
    LoadSettings();
    ApplyLanguage(Tables.LanguageIndex);
    Panel4->SetBinDirection(bin_direction::AtOrAbove);
    session_.SetSelectors(TableSelectors{});
    Start3DView();
    // The ends of the histogram's range stand under the ends of the image.
    Label7->move(Image1->x(), Label7->y());
    Label8->move(Image1->x() + Image1->ClientWidth(), Label8->y());
    ChangeFilter([](FilterSettings& f) {
        // The parameters the shape measures were last computed with; the edits may show others.
        f.StraightLineRadius = 1.0;
        f.DensitySquare = 1.0;
        f.BinLow = kBinRangeLowest;
        f.BinHigh = kBinRangeHighest;
        f.MaskForFilter = 0;
        f.RangeInvert = false;
    });
    StartColorScale();

    CreateAndLoadMasks();
    Panel4->ShowRangeInverted(false);
    RestoreLayout();
}

void TForm1::LoadLanguageTable() {
    // The working folder first, then beside the program, then the installed data folder, so
    // that the program started from anywhere speaks its language.
    // A table on disk can be edited by the laboratory; without one the program speaks from the
    // table it was built with, so that a copied program never shows bare control names.
    const QString path = QFile::decodeName(FindLanguageTable(ProgramFolder()).c_str());
    if (!QFileInfo::exists(path)) {
        RegisterShippedLanguageTable();
        QFile shipped(QStringLiteral(":/pathscope/Jazyk.xls"));
        if (shipped.open(QIODevice::ReadOnly)) {
            Tables[TextTables::LangTable].LoadFromText(shipped.readAll().toStdString());
            return;
        }
    }
    Guarded([&] { Tables[TextTables::LangTable].LoadFromFile(LocalPath(path)); });
}

void TForm1::LoadSettings() {
    // The user's own configuration folder: a fixed folder shared by all users could be read
    // or planted by another one.
    configDir_ = options_.configDir.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                     : options_.configDir;
    QDir().mkpath(configDir_);
    // A new installation has neither file yet: that is its normal state, not a failure.
    firstStart_ = !QFileInfo::exists(SettingsPath()) && !QFileInfo::exists(MaskFilePath());

    StoredSettings s; // the values without a settings file
    const bool read = !firstStart_ && Guarded([&] {
        Tables[TextTables::SettingsTable].LoadFromFile(LocalPath(SettingsPath()));
    }) && Guarded([&] { s = ReadSettings(Tables, LocalPath(SettingsPath())); });
    if (!read) s = StoredSettings{};

    Tables.LanguageIndex = s.language;
    RadioGroup1->SetItemIndex(s.language);
    Edit1->setText(Text(s.scale));
    Edit2->setText(Text(s.frameInterval));
    Edit3->setText(Text(s.binCount));
    Edit5->setText(Text(s.offsetX));
    Edit6->setText(Text(s.offsetY));
    Panel4->SetStored({Text(s.straightLineRadius), Text(s.straightLineMin), Text(s.densitySquare),
                       Text(s.densityMin), Text(s.axisRepeatMin)});
    // The constants of the sedimentation radii start the same at every run.
    Edit25->setText(Text(lab::FormatGeneral(1.5E-6, 15, 0, DecimalSep())));
    Edit26->setText(Text(lab::FormatGeneral(145.65, 15, 0, DecimalSep())));
    Edit27->setText(Text(lab::FormatGeneral(200, 15, 0, DecimalSep())));
    ChangeFilter([](FilterSettings& f) { f.MinLength = 5; });
    if (s.turnAxes) {
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
}

void TForm1::FormClose() {
    StoredSettings s;
    s.language = RadioGroup1->ItemIndex();
    s.scale = Text(Edit1);
    s.frameInterval = Text(Edit2);
    s.binCount = Text(Edit3);
    s.turnAxes = CheckBox2->isChecked();
    s.offsetX = Text(Edit5);
    s.offsetY = Text(Edit6);
    const FilterPanel::StoredTexts stored = Panel4->Stored();
    s.straightLineRadius = stored.Edit7.toStdString();
    s.straightLineMin = stored.Edit8.toStdString();
    s.densitySquare = stored.Edit20.toStdString();
    s.densityMin = stored.Edit21.toStdString();
    s.axisRepeatMin = stored.Edit22.toStdString();

    TextTable& settings = Tables[TextTables::SettingsTable];
    settings.Clear();
    for (const std::string& line : SettingsLines(s))
        settings.Add(line);
    QDir().mkpath(configDir_);
    Guarded([&] { settings.SaveToFile(LocalPath(SettingsPath())); });
    // The masks are saved whether or not the settings could be.
    SaveMaskFile();
    SaveLayout();
}

} // namespace pathscope::app
