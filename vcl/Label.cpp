#include "vcl/Label.h"

#include <QLabel>

namespace {

QLabel& LabelOf(const TControl& control) {
    return *static_cast<QLabel*>(control.Widget());
}

// The line is centred on the box rather than hung from its top: the stand-in faces leave room
// for accents above the letters, and their lines can be taller than a box sized for the
// layout's own faces; from the top, the descenders would be cut off.
Qt::Alignment ToQt(TAlignment alignment) {
    return Qt::AlignVCenter | (alignment == TAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace

TLabel::TLabel(TControl* parent) : TControl(parent, new QLabel(parent->Widget())) {
    LabelOf(*this).setTextFormat(Qt::PlainText);
    LabelOf(*this).setAlignment(ToQt(alignment_));
}

void TLabel::SetCaption(const std::string& caption) {
    LabelOf(*this).setText(QString::fromStdString(caption));
}

std::string TLabel::Caption() const {
    return LabelOf(*this).text().toStdString();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    LabelOf(*this).setAlignment(ToQt(alignment));
}
