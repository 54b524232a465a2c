#pragma once

#include <QObject>
#include <QStringList>

#include <string>

class QWidget;

// Says a sentence to a listening screen reader without moving the focus. The sentence is
// the text of a notification kept out of sight, which a reader speaks as it appears; each
// new sentence makes it appear again. A reader stops speaking when the focus moves, so the
// sentences said while the window is not active wait, in order, until it is again: then they
// are said together, as it comes back and before its focus is told.
class TAnnouncement : public QObject {
public:
    // The notification lives in window, which owns it.
    explicit TAnnouncement(QWidget* window);

    void Say(const std::string& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Appear(const QString& sentences);

    QWidget* window_;
    QWidget* notice_;
    QStringList waiting_;
};
