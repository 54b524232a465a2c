#include "vcl/Announcement.h"

#include "vcl/Accessible.h"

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

NoticeWidget& NoticeOf(QWidget* widget) {
    return *static_cast<NoticeWidget*>(widget);
}

} // namespace

TAnnouncement::TAnnouncement(QWidget* window) : notice_(new NoticeWidget(window)) {
    // No size: nothing to see, to click or to find by reviewing the window.
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
}

void TAnnouncement::Say(const std::string& sentence) {
    notice_->hide();
    NoticeOf(notice_).sentence = QString::fromStdString(sentence);
    notice_->show();
}
