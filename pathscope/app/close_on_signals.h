#pragma once
// SIGINT and SIGTERM taken into the event loop, so that the window can close the usual way (a
// computation running stopped, the settings and the masks saved) instead of ending mid-stride.
//
// A signal handler may do next to nothing: this one writes a byte into a socket pair, and a
// socket notifier on the other end emits Received() from the event loop, once Deliver() has been
// called (a signal that comes before waits in the socket). Made before the window, so that the
// handlers the file writer installs with its first file (fileio/atomic_file.h) chain to these:
// a temporary being written when the signal comes is removed by the writer's handler before
// this one is told, and that file keeps its earlier content. A signal that comes again after one
// has been received ends the program the usual way (through the handlers found at the start), so
// a program that cannot close still ends. A signal the program was started to ignore stays
// ignored. One object at a time; it puts back the handlers it found when it goes.

#include <QObject>

class QSocketNotifier;

namespace pathscope::app {

class CloseOnSignals : public QObject {
    Q_OBJECT
  public:
    explicit CloseOnSignals(QObject* parent = nullptr);
    ~CloseOnSignals() override;

    // From now on a signal, also one received before, is emitted as Received() from the event
    // loop: called once the receiver is connected.
    void Deliver();

  signals:
    void Received(int signal);

  private:
    void ReadSignals();

    int sockets_[2] = {-1, -1}; // [0] read by the notifier, [1] written by the handler
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace pathscope::app
