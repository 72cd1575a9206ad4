#pragma once
// What the window carries from one run to the next: the language table it speaks from and the
// twelve control values of the settings file ("Posledni.TXT" in the user's configuration
// folder: a fixed folder shared by all users could be read or planted by another one).

#include "numbers/platform_error.h"
#include "pathscope/app/window_context.h"

#include <QObject>

#include <vector>

namespace pathscope {
class FilterPanel;
}

namespace pathscope::app {
namespace panels {
class RadiiBox;
class SettingsPanel;
} // namespace panels

class SettingsController : public QObject {
    Q_OBJECT
  public:
    SettingsController(WindowContext& context, panels::SettingsPanel* settings, FilterPanel* filter,
                       panels::RadiiBox* radii);

    QString SettingsPath() const;
    // The working folder first, then beside the program, then the installed data folder, so
    // that the program started from anywhere speaks its language; without one on disk the
    // table the program was built with. A table that cannot be read, or is empty, is replaced
    // by the built-in one; a table with fewer rows than the built-in one takes the rows it
    // lacks from it, so that no caption stays empty. Either is told by ReportLanguageTable.
    void LoadLanguageTable();
    // The one message of a language table that could not serve whole, in the language of the
    // settings: once they are read.
    void ReportLanguageTable();
    // `configDir`: the folder of the settings (empty: the user's configuration folder of the
    // program, created when missing). Puts the stored values on the controls. A settings file
    // that holds something but cannot be read, or whose language or turned-axes row does not
    // convert, is renamed aside (lab::SetAside) before the window starts with the defaults, so
    // that the close does not write over it; the message says where it went. Without a
    // settings file the window speaks `firstStartLanguage`.
    void LoadSettings(const QString& configDir, int firstStartLanguage);
    void SaveSettings();

  private:
    WindowContext& c_;
    panels::SettingsPanel* settings_;
    FilterPanel* filter_;
    panels::RadiiBox* radii_;
    // What LoadLanguageTable found wrong with the table on disk, one message for
    // ReportLanguageTable.
    std::vector<lab::PlatformError> languageTableReport_;
};

} // namespace pathscope::app
