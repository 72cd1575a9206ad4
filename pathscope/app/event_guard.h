#pragma once
// The one guard of the window's event handlers. Every handler a controller connects runs inside
// Run(): a failed conversion or file operation (lab::PlatformError) is shown with its text in the
// language in force and ends the handler there, as does a lack of memory; the handlers change
// the session only after everything they read has converted, so nothing is left half done.

#include "pathscope/core/own_message.h"

#include <QString>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace pathscope::app {

class WindowTexts;

class EventGuard {
  public:
    using ShowMessage = std::function<void(const QString& text)>;
    EventGuard(const WindowTexts& texts, ShowMessage show) : texts_(texts), show_(std::move(show)) {}

    // Runs `action`; returns whether it ran to its end.
    bool Run(const std::function<void()>& action) const;
    // A slot that runs `handler` inside Run with the signal's arguments (or none, for a
    // handler that takes none).
    template <class Handler> auto Slot(Handler handler) const {
        return [this, handler](auto... args) {
            Run([&] {
                if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                    handler(args...);
                else
                    handler();
            });
        };
    }

    // One of the program's own messages with `values` at its placeholders, shown in the
    // language in force.
    void ShowError(OwnMessage message, const std::vector<std::string>& values = {}) const;
    // A text shown as it is.
    void Show(const QString& text) const { show_(text); }

  private:
    // The rows of the language table in the language in force, as written.
    std::function<std::string(int row)> Rows() const;

    const WindowTexts& texts_;
    ShowMessage show_;
};

} // namespace pathscope::app
