#include "pathscope/app/controllers/settings_controller.h"

#include "numbers/number_text.h"
#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/input_guards.h"
#include "pathscope/app/panels/post_boxes.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/texts/data_paths.h"
#include "pathscope/texts/own_messages.h"
#include "pathscope/texts/stored_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

TextTable ShippedLanguageTable() {
    RegisterShippedLanguageTable();
    TextTable table;
    QFile shipped(QStringLiteral(":/pathscope/Jazyk.xls"));
    if (shipped.open(QIODevice::ReadOnly)) table.LoadFromText(shipped.readAll().toStdString());
    return table;
}

} // namespace

SettingsController::SettingsController(WindowContext& context, panels::SettingsPanel* settings, FilterPanel* filter,
                                       panels::RadiiBox* radii)
    : QObject(settings), c_(context), settings_(settings), filter_(filter), radii_(radii) {}

QString SettingsController::SettingsPath() const {
    return c_.ConfigPath(kSettingsFile);
}

void SettingsController::LoadLanguageTable() {
    // A table on disk can be edited by the laboratory; without one the program speaks from the
    // table it was built with, so that a copied program never shows bare control names. A table
    // that cannot serve whole (unreadable, empty, short of rows) is reported once, and the
    // built-in table gives every text it lacks.
    const QString path = QFile::decodeName(texts::FindLanguageTable(texts::ProgramFolder()).c_str());
    TextTable& table = c_.texts.Tables()[TextTables::LangTable];
    const TextTable builtIn = ShippedLanguageTable();
    languageTableReport_.clear();
    if (!QFileInfo(path).isFile()) {
        table = builtIn;
        return;
    }
    const std::string shownPath = path.toStdString();
    const lab::PlatformError builtInTexts = OwnError(OwnMessage::BuiltInTexts);
    try {
        table.LoadFromFile(LocalPath(path));
    } catch (const lab::PlatformError& e) {
        languageTableReport_ = {e, builtInTexts};
    } catch (const std::bad_alloc&) {
        languageTableReport_ = {lab::PlatformError(std::string(texts::kOutOfMemory)), builtInTexts};
    }
    if (!languageTableReport_.empty()) {
        table = builtIn;
        return;
    }
    if (table.size() >= builtIn.size()) return;
    languageTableReport_ = {
        table.empty() ? OwnError(OwnMessage::LanguageTableEmpty, {shownPath})
                      : OwnError(OwnMessage::LanguageTableShort,
                                 {shownPath, std::to_string(table.size()), std::to_string(builtIn.size())}),
        builtInTexts};
    for (std::size_t r = table.size(); r < builtIn.size(); ++r)
        table.Add(builtIn.Line(r));
}

void SettingsController::ReportLanguageTable() {
    if (!languageTableReport_.empty()) ShowTogether(c_, languageTableReport_);
    languageTableReport_.clear();
}

void SettingsController::LoadSettings(const QString& configDir, int firstStartLanguage) {
    c_.state.configDir =
        configDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : configDir;
    QDir().mkpath(c_.state.configDir);
    // A new installation has neither file yet: that is its normal state, not a failure.
    // A FIFO, a folder or a device in place of a file counts as no file (it is never read).
    c_.state.firstStart =
        !QFileInfo(SettingsPath()).isFile() && !QFileInfo(c_.ConfigPath(QString::fromLatin1(kMaskFileName))).isFile();

    TextTables& tables = c_.texts.Tables();
    const std::string path = LocalPath(SettingsPath());
    texts::StoredSettings s; // the values without a settings file
    if (!QFileInfo(SettingsPath()).isFile()) s.language = firstStartLanguage;
    if (!c_.state.firstStart) {
        c_.guard.Run([&] {
            try {
                texts::LoadSettingsFile(tables, path);
                s = texts::ReadSettings(tables, path);
            } catch (const lab::PlatformError& e) {
                // The close writes the values the window starts with instead: a file that held
                // anything is kept aside first, so that what it held is not lost.
                if (!HoldsData(SettingsPath())) throw;
                KeepUnreadable(c_, path, e);
            }
        });
    }

    c_.texts.SetLanguage(s.language);
    settings_->ShowLanguage(s.language);
    settings_->ShowKinematics({Text(s.scale), Text(s.frameInterval), Text(s.offsetX), Text(s.offsetY), s.turnAxes});
    settings_->ShowBinCountText(Text(s.binCount));
    filter_->SetStored({Text(s.straightLineRadius), Text(s.straightLineMin), Text(s.densitySquare),
                        Text(s.densityMin), Text(s.axisRepeatMin)});
    // The constants of the sedimentation radii start the same at every run.
    const char sep = c_.DecimalSep();
    radii_->ShowValues({Text(lab::FormatGeneral(1.5E-6, 15, 0, sep)), Text(lab::FormatGeneral(145.65, 15, 0, sep)),
                        Text(lab::FormatGeneral(200, 15, 0, sep))});
    ChangeFilter(c_.session, [](FilterSettings& f) { f.MinLength = 5; });
}

void SettingsController::SaveSettings() {
    const panels::KinematicsTexts k = settings_->Kinematics();
    texts::StoredSettings s;
    s.language = settings_->Language();
    s.scale = k.scale.toStdString();
    s.frameInterval = k.frameInterval.toStdString();
    s.binCount = settings_->BinCountText().toStdString();
    s.turnAxes = k.turnAxes;
    s.offsetX = k.offsetX.toStdString();
    s.offsetY = k.offsetY.toStdString();
    const FilterPanel::StoredTexts stored = filter_->Stored();
    s.straightLineRadius = stored.Edit7.toStdString();
    s.straightLineMin = stored.Edit8.toStdString();
    s.densitySquare = stored.Edit20.toStdString();
    s.densityMin = stored.Edit21.toStdString();
    s.axisRepeatMin = stored.Edit22.toStdString();

    TextTable& table = c_.texts.Tables()[TextTables::SettingsTable];
    table.Clear();
    for (const std::string& line : texts::SettingsLines(s))
        table.Add(line);
    QDir().mkpath(c_.state.configDir);
    c_.guard.Run([&] { table.SaveToFile(LocalPath(SettingsPath())); });
}

} // namespace pathscope::app
