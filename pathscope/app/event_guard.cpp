#include "pathscope/app/event_guard.h"

#include "numbers/platform_error.h"
#include "pathscope/app/window_texts.h"
#include "pathscope/texts/own_messages.h"

#include <new>

namespace pathscope::app {

bool EventGuard::Run(const std::function<void()>& action) const {
    const auto row = [this](int r) { return texts_.RowAsWritten(r); };
    try {
        action();
        return true;
    } catch (const lab::PlatformError& e) {
        show_(QString::fromStdString(texts::DescribeFailure(e, row)));
    } catch (const std::bad_alloc&) {
        ShowError(std::string(texts::kOutOfMemory));
    }
    return false;
}

void EventGuard::ShowError(const std::string& englishText) const {
    show_(QString::fromStdString(
        texts::TranslateOwnMessage(englishText, [this](int r) { return texts_.RowAsWritten(r); })));
}

} // namespace pathscope::app
