/*
 * Runs an action and turns the two exceptions it catches into messages for show_, with the
 * language rows looked up at the time of the failure.
 */
#include "pathscope/app/event_guard.h"

#include "numbers/platform_error.h"
#include "pathscope/app/window_texts.h"
#include "pathscope/texts/own_messages.h"

#include <new>

namespace pathscope::app {

std::function<std::string(int row)> EventGuard::Rows() const {
    // The returned function holds this, so it must not outlive the guard.
    return [this](int r) { return texts_.RowAsWritten(r); };
}

// Exceptions of other types pass on to the caller.
bool EventGuard::Run(const std::function<void()>& action) const {
    try {
        action();
        return true;
    } catch (const lab::PlatformError& e) {
        show_(QString::fromStdString(texts::DescribeFailure(e, Rows())));
    } catch (const std::bad_alloc&) {
        ShowError(OwnMessage::OutOfMemory);
    }
    return false;
}

void EventGuard::ShowError(OwnMessage message, const std::vector<std::string>& values) const {
    show_(QString::fromStdString(texts::TranslateOwnMessage(message, values, Rows())));
}

} // namespace pathscope::app
