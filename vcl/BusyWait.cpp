/*
 * Keeps the application busy for the life of one object, with an override cursor and an event
 * filter on the application. The caller repeats Moment, which handles pending events and then
 * sleeps briefly. A false return tells it to give up.
 */
#include "vcl/BusyWait.h"

#include "vcl/EndRequests.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

#include <thread>

namespace {

// How often the wait looks again: often enough that it ends at once to the eye.
constexpr std::chrono::milliseconds kMoment{10};

// Swallows what the player does to any window, the close box too.
class InputEater : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

TBusyWait::TBusyWait(std::chrono::milliseconds grace)
    : grace_(grace), inputEater_(std::make_unique<InputEater>()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::instance()->installEventFilter(inputEater_.get());
}

TBusyWait::~TBusyWait() {
    // The filter comes off while inputEater_ still exists, since members are destroyed after this
    // body.
    QCoreApplication::instance()->removeEventFilter(inputEater_.get());
    QApplication::restoreOverrideCursor();
}

bool TBusyWait::Moment() {
    const auto now = std::chrono::steady_clock::now();
    // Only the first sighting is stamped, so grace runs from the call that noticed the request;
    // with a grace of 0 that same call returns false.
    if (!endSeen_ && TEndRequests::Requested()) endSeen_ = now;
    if (endSeen_ && now - *endSeen_ >= grace_) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(kMoment);
    return true;
}
