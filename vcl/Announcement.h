#pragma once

#include <QObject>

#include <string>

class QWidget;

// Says a sentence to a listening screen reader without moving the focus. The sentence is
// the text of a notification kept out of sight, which a reader speaks as it appears; each
// new sentence makes it appear again. A reader stops speaking when the focus moves, so a
// sentence said while its window is not active waits until the window is, and the focus
// has come back into it.
class TAnnouncement : public QObject {
public:
    // The notification lives in window, which owns it.
    explicit TAnnouncement(QWidget* window);

    void Say(const std::string& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Appear();

    QWidget* window_;
    QWidget* notice_;
    bool waiting_ = false;
};
