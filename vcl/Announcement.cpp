#include "vcl/Announcement.h"

#include "vcl/Accessible.h"
#include "vcl/Control.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Orca speaks an object of the notification role as it is shown, whatever has the focus.
class NoticeWidget : public QWidget, public AccessibleControl {
public:
    using QWidget::QWidget;

    QString sentence;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Notification; }
    QString AccessibleName() const override { return sentence; }
};

} // namespace

TAnnouncement::TAnnouncement(QWidget* window) : window_(window), notice_(new NoticeWidget(window)) {
    // No size: nothing to see, to click or to find by reviewing the window.
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
    window_->installEventFilter(this);
}

void TAnnouncement::Say(const std::string& sentence) {
    WidgetAs<NoticeWidget>(notice_).sentence = QString::fromStdString(sentence);
    // A reader that keeps the names it has read (Orca 48) would say the last sentence again.
    NotifyNameChange(notice_);
    waiting_ = !window_->isActiveWindow();
    if (!waiting_) Appear();
}

void TAnnouncement::Appear() {
    notice_->hide();
    notice_->show();
}

// The window is told it is active before its focus comes back; the sentence follows both,
// unless one said meanwhile has been heard in its place.
bool TAnnouncement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && waiting_) {
        QTimer::singleShot(0, this, [this] {
            if (!waiting_) return;
            waiting_ = false;
            Appear();
        });
    }
    return false;
}
