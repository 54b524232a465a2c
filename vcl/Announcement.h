#pragma once

#include <string>

class QWidget;

// Says a sentence to a listening screen reader without moving the focus. The sentence is
// the text of a notification kept out of sight, which a reader speaks as it appears; each
// new sentence makes it appear again.
class TAnnouncement {
public:
    // The notification lives in window, which owns it.
    explicit TAnnouncement(QWidget* window);

    void Say(const std::string& sentence);

private:
    QWidget* notice_;
};
