/*
 * Paints a status line in a sunken panel and offers the same text to a screen reader as the bar's
 * name, so one stored string serves both.
 */
#include "vcl/StatusBar.h"

#include "vcl/Accessible.h"
#include "vcl/Bevel.h"
#include "vcl/Look.h"

#include <QPainter>
#include <QPalette>

namespace {

class StatusBarWidget : public QWidget, public AccessibleControl {
public:
    using QWidget::QWidget;

    QString text;

    QAccessible::Role AccessibleRole() const override { return QAccessible::StatusBar; }
    QString AccessibleName() const override { return text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ClassicPalette().button());
        // Two rows at the top keep the plain background, so a bar 20 high has a panel of 18; the
        // text is centred in what the bevel leaves.
        const QRect panel = DrawBevel(painter, rect().adjusted(0, 2, 0, 0), TBevelCut::Lowered, 1);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(panel, Qt::AlignCenter, text);
    }
};

} // namespace

TStatusBar::TStatusBar(TControl* parent)
    : TControl(parent, new StatusBarWidget(parent->Widget())) {}

void TStatusBar::SetPanelText(const std::string& text) {
    WidgetAs<StatusBarWidget>(Widget()).text = QString::fromStdString(text);
    Widget()->update();
    // Told last, as a reader that asks for the name in answer must get the new text.
    NotifyNameChange(Widget());
}
