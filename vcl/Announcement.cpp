#include "vcl/Announcement.h"

#include "vcl/Accessible.h"
#include "vcl/Control.h"

#include <QAccessible>
#include <QEvent>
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

// A sentence never overtakes one that waits, and never replaces it. The notice holds the
// newest one at once, and is shown with all that waited when the window is active again.
void TAnnouncement::Say(const std::string& sentence) {
    const QString said = QString::fromStdString(sentence);
    WidgetAs<NoticeWidget>(notice_).sentence = said;
    if (waiting_.isEmpty() && window_->isActiveWindow()) return Appear(said);
    waiting_.append(said);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// From Qt 6.8 a sentence goes to a reader as an announcement, which Orca 48 speaks without
// the notification's role word before it; the notice only keeps the sentence, and its
// appearing is not told.
namespace {

QAccessible::UpdateHandler toldBefore = nullptr;

void UntoldAppearing(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide ||
        type == QAccessible::StateChanged || type == QAccessible::NameChanged)
        return;
    QAccessible::installUpdateHandler(toldBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(UntoldAppearing);
}

} // namespace

void TAnnouncement::Appear(const QString& sentences) {
    WidgetAs<NoticeWidget>(notice_).sentence = sentences;
    toldBefore = QAccessible::installUpdateHandler(UntoldAppearing);
    notice_->hide();
    notice_->show();
    QAccessible::installUpdateHandler(toldBefore);
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent announcement(window_, sentences);
    QAccessible::updateAccessibility(&announcement);
}
#else
// Before Qt 6.8 a notification that appears is the one sentence a reader speaks wherever the
// focus is; Orca 43 says the role first, and no form it speaks bare leaves the controls as
// they are.
void TAnnouncement::Appear(const QString& sentences) {
    WidgetAs<NoticeWidget>(notice_).sentence = sentences;
    // A reader that keeps the names it has read (Orca 48) would say the last sentence again.
    NotifyNameChange(notice_);
    notice_->hide();
    notice_->show();
}
#endif

// The window is told it is active before its focus comes back, so what waited is heard
// first, and whole: one appearance, since each would cut off the one before.
bool TAnnouncement::eventFilter(QObject* watched, QEvent* event) {
    // A sentence is said once: the notice goes with its window, so a dialog opened anew does
    // not show a reader its last sentence as it opens.
    if (watched == window_ && event->type() == QEvent::Hide) notice_->hide();
    if (watched == window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
        Appear(waiting_.join(' '));
        waiting_.clear();
    }
    return false;
}
