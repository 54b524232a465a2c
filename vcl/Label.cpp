#include "Label.h"

#include <QLabel>

namespace {

QLabel& LabelOf(const TControl& control) {
    return *static_cast<QLabel*>(control.Widget());
}

Qt::Alignment ToQt(TAlignment alignment) {
    return Qt::AlignTop | (alignment == TAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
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
