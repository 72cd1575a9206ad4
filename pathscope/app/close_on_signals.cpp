#include "pathscope/app/close_on_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace pathscope::app {
namespace {

// The signals that close the window, and what the program did with them before.
constexpr int kClosingSignals[] = {SIGINT, SIGTERM};
constexpr int kClosingCount = sizeof kClosingSignals / sizeof kClosingSignals[0];
struct sigaction gActionBefore[kClosingCount];
bool gInstalled[kClosingCount];
// The socket the handler writes into (-1: nobody listens), and the signals received so far.
std::atomic<int> gWriteEnd{-1};
std::atomic<int> gReceived{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

int IndexOf(int sig) {
    int i = 0;
    while (i < kClosingCount - 1 && kClosingSignals[i] != sig)
        ++i;
    return i;
}

extern "C" void TellTheEventLoop(int sig) {
    const int savedErrno = errno;
    const int fd = gWriteEnd.load();
    if (fd >= 0 && gReceived.fetch_add(1) == 0) {
        const auto byte = static_cast<unsigned char>(sig);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    } else {
        // A signal again, or nobody to tell: the course the program would take without us. The
        // signal is held back inside the handler and arrives again once it returns.
        ::sigaction(sig, &gActionBefore[IndexOf(sig)], nullptr);
        ::raise(sig);
    }
    errno = savedErrno;
}

bool IsOurs(const struct sigaction& a) {
    return !(a.sa_flags & SA_SIGINFO) && a.sa_handler == TellTheEventLoop;
}

} // namespace

CloseOnSignals::CloseOnSignals(QObject* parent) : QObject(parent) {
    // Without a socket pair the signals keep their usual course.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0) return;
    // The handler must never wait for the reader.
    ::fcntl(sockets_[1], F_SETFL, ::fcntl(sockets_[1], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignals::ReadSignals);
    gReceived = 0;
    gWriteEnd = sockets_[1];
    for (int i = 0; i < kClosingCount; ++i) {
        struct sigaction current {};
        gInstalled[i] = false;
        if (::sigaction(kClosingSignals[i], nullptr, &current) != 0) continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        gActionBefore[i] = current;
        struct sigaction mine {};
        mine.sa_handler = TellTheEventLoop;
        mine.sa_flags = SA_RESTART;
        sigemptyset(&mine.sa_mask);
        gInstalled[i] = ::sigaction(kClosingSignals[i], &mine, nullptr) == 0;
    }
}

CloseOnSignals::~CloseOnSignals() {
    gWriteEnd = -1;
    for (int i = 0; i < kClosingCount; ++i) {
        if (!gInstalled[i]) continue;
        // A handler put over ours (the file writer's) stays; it passes the signal on to ours,
        // which now gives it its usual course.
        struct sigaction current {};
        if (::sigaction(kClosingSignals[i], nullptr, &current) == 0 && IsOurs(current))
            ::sigaction(kClosingSignals[i], &gActionBefore[i], nullptr);
    }
    delete notifier_;
    for (int& fd : sockets_)
        if (fd >= 0) ::close(std::exchange(fd, -1));
}

void CloseOnSignals::Deliver() {
    if (notifier_) notifier_->setEnabled(true);
}

void CloseOnSignals::ReadSignals() {
    unsigned char sig = 0;
    if (::read(sockets_[0], &sig, 1) == 1) emit Received(sig);
}

} // namespace pathscope::app
