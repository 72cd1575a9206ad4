#pragma once
// What the window carries from one run to the next: the language table it speaks from and the
// twelve control values of the settings file ("Posledni.TXT" in the user's configuration
// folder: a fixed folder shared by all users could be read or planted by another one).

#include "pathscope/app/window_context.h"

#include <QObject>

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
    // table the program was built with.
    void LoadLanguageTable();
    // `configDir`: the folder of the settings (empty: the user's configuration folder of the
    // program, created when missing). Puts the stored values on the controls.
    void LoadSettings(const QString& configDir);
    void SaveSettings();

  private:
    WindowContext& c_;
    panels::SettingsPanel* settings_;
    FilterPanel* filter_;
    panels::RadiiBox* radii_;
};

} // namespace pathscope::app
