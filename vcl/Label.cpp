#include "vcl/Label.h"

#include "vcl/FocusFrame.h"

#include <QLabel>
#include <QPainter>

namespace {

// The line is centred on the box rather than hung from its top: the stand-in faces leave room
// for accents above the letters, and their lines can be taller than a box sized for the
// layout's own faces; from the top, the descenders would be cut off.
Qt::Alignment ToQt(TAlignment alignment) {
    return Qt::AlignVCenter | (alignment == TAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
}

// A label that the player can tab to shows when it has the keys, over its parent's colour.
class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, QColor ground) : QLabel(parent), ground_(ground) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        DrawFocusFrame(painter, *this, rect(), ground_);
    }

private:
    QColor ground_;
};

} // namespace

TLabel::TLabel(TControl* parent)
    : TControl(parent, new LabelWidget(parent->Widget(), ToQColor(parent->Color()))) {
    WidgetAs<QLabel>(Widget()).setTextFormat(Qt::PlainText);
    WidgetAs<QLabel>(Widget()).setAlignment(ToQt(TAlignment::LeftJustify));
}

void TLabel::SetCaption(const std::string& caption) {
    WidgetAs<QLabel>(Widget()).setText(QString::fromStdString(caption));
}

std::string TLabel::Caption() const {
    return WidgetAs<QLabel>(Widget()).text().toStdString();
}

void TLabel::SetAlignment(TAlignment alignment) {
    WidgetAs<QLabel>(Widget()).setAlignment(ToQt(alignment));
}
