#include "vcl/Panel.h"

#include "vcl/Accessible.h"
#include "vcl/FocusFrame.h"

#include <QLabel>
#include <QPainter>

namespace {

// A label underneath, so that its text can name a field (Qt's buddy) and a screen reader
// reads it. A panel that holds other controls only frames them and is no text of its own.
class PanelWidget : public QLabel, public AccessibleControl {
public:
    explicit PanelWidget(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    // Every panel of the game is raised outside.
    static constexpr TBevelCut outer = TBevelCut::Raised;
    TBevelCut inner = TBevelCut::None;
    int bevelWidth = 1;
    bool borderSingle = false;
    bool namesWindow = false;
    QColor color;

    int BorderWidth() const { return borderSingle ? kSunkenEdgeWidth : 0; }
    int Inset() const {
        const auto bevel = [this](TBevelCut cut) {
            return cut == TBevelCut::None ? 0 : bevelWidth;
        };
        return BorderWidth() + bevel(outer) + bevel(inner);
    }

    QAccessible::Role AccessibleRole() const override {
        const bool frames = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return frames ? QAccessible::Client : QAccessible::StaticText;
    }
    QString AccessibleName() const override { return text(); }
    bool NamesItsWindow() const override { return namesWindow; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color);
        QRect inside = rect();
        if (borderSingle) inside = DrawSunkenEdge(painter, inside);
        inside = DrawBevel(painter, inside, outer, bevelWidth);
        inside = DrawBevel(painter, inside, inner, bevelWidth);
        DrawFocusFrame(painter, *this, inside, color);
        if (text().isEmpty()) return;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, Qt::AlignCenter, text());
    }
};

} // namespace

TPanel::TPanel(TControl* parent) : TControl(parent, new PanelWidget(parent->Widget())) {
    ApplyColor();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    WidgetAs<PanelWidget>(Widget()).inner = cut;
    Restyled();
}

void TPanel::SetBevelWidth(int width) {
    WidgetAs<PanelWidget>(Widget()).bevelWidth = width;
    Restyled();
}

void TPanel::SetBorderSingle(bool single) {
    WidgetAs<PanelWidget>(Widget()).borderSingle = single;
    Restyled();
}

void TPanel::SetNamesItsWindow(bool names) {
    WidgetAs<PanelWidget>(Widget()).namesWindow = names;
}

// The label tells a listening screen reader of the new text.
void TPanel::SetCaption(const std::string& caption) {
    WidgetAs<PanelWidget>(Widget()).setText(QString::fromStdString(caption));
}

std::string TPanel::Caption() const {
    return WidgetAs<PanelWidget>(Widget()).text().toStdString();
}

void TPanel::Restyled() {
    Realign();
    Widget()->update();
}

// The single border lies outside the client area, as a window's frame does.
QPoint TPanel::ClientOrigin() const {
    const int border = WidgetAs<PanelWidget>(Widget()).BorderWidth();
    return {border, border};
}

QRect TPanel::ClientRect() const {
    const int inset = WidgetAs<PanelWidget>(Widget()).Inset();
    return Widget()->rect().adjusted(inset, inset, -inset, -inset);
}

QRect TPanel::AlignmentArea() const {
    return ClientRect();
}

void TPanel::ApplyColor() {
    WidgetAs<PanelWidget>(Widget()).color = ToQColor(Color());
    Widget()->update();
}
