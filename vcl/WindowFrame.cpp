#include "vcl/WindowFrame.h"

#include "vcl/Accessible.h"
#include "vcl/Fonts.h"
#include "vcl/Graphics.h"
#include "vcl/Look.h"
#include "vcl/Magnified.h"
#include "vcl/WindowMenu.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <QWindow>
#include <qdrawutil.h>

namespace {

// The classic desktop's frame: a two-pixel raised edge, a pixel of face and an 18-pixel caption
// shaded from left to right, dark blue on the active window and grey on the others.
constexpr int kEdge = 2;
constexpr int kFrame = kEdge + 1;
constexpr int kCaptionHeight = 18;
constexpr TColor kActiveCaption = 0x0A246A;
constexpr TColor kActiveCaptionEnd = 0xA6CAF0;
constexpr TColor kInactiveCaption = 0x808080;
constexpr TColor kInactiveCaptionEnd = 0xC0C0C0;
constexpr TColor kInactiveCaptionText = 0xD4D0C8;
// The icon, at its own size, a pixel in from the caption's left end and top.
constexpr int kIconSize = 16;
constexpr QPoint kIconOffset(2, 1);
constexpr int kTitleGap = 3;

// The boxes' glyphs, pixel by pixel as the classic desktop draws them in black.
struct Glyph {
    std::initializer_list<const char*> rows;
    QPoint at;
};
const Glyph kCloseGlyph{
    {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"}, {3, 3}};
const Glyph kMinimizeGlyph{{"######", "######"}, {4, 8}};

void DrawGlyph(QPainter& painter, QPoint box, const Glyph& glyph) {
    int y = box.y() + glyph.at.y();
    for (const char* row : glyph.rows) {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#') painter.fillRect(box.x() + glyph.at.x() + x, y, 1, 1, Qt::black);
        ++y;
    }
}

// The icon's own picture for the size the caption shows it at on this screen, else its
// 16-pixel one, magnified without smoothing.
QImage CaptionIcon(const QIcon& icon, QSize deviceSize) {
    const QList<QSize> sizes = icon.availableSizes();
    const QSize size = sizes.contains(deviceSize) ? deviceSize : QSize(kIconSize, kIconSize);
    return icon.pixmap(size, 1.0).toImage();
}

// Lies under everything else in the window and over all of it, so that it paints the edge and
// takes the presses on the caption. A reader hears the window's title from the window.
class OwnFrame : public QWidget, public AccessibleControl {
public:
    OwnFrame(QWidget* window, bool minimizes) : QWidget(window), minimizes_(minimizes) {
        // The forms' default face in bold, whatever face the window was given.
        TFont caption;
        caption.Bold = true;
        setFont(ToQFont(caption));
        window->installEventFilter(this);
        setGeometry(window->rect());
        lower();
        // Alt+Space as on the classic desktop, and Alt+F3, KDE's window menu key, where the
        // compositor keeps Alt+Space for a menu of its own, as mutter does.
        for (const QKeyCombination menuKey : {Qt::ALT | Qt::Key_Space, Qt::ALT | Qt::Key_F3}) {
            auto* shortcut = new QShortcut(QKeySequence(menuKey), window);
            connect(shortcut, &QShortcut::activated, this, &OwnFrame::OpenMenu);
        }
        // The menu's Close names the key, which no compositor need know.
        auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
        connect(closeKey, &QShortcut::activated, window, &QWidget::close);
    }

    QAccessible::Role AccessibleRole() const override { return QAccessible::TitleBar; }
    QString AccessibleName() const override { return {}; }
    bool Decorative() const override { return true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawMagnified(painter, rect(), [this](QPainter& oneX) { DrawEdgesAndBoxes(oneX); });
        const QRect icon = IconRect();
        DrawPicture(painter, icon, CaptionIcon(window()->windowIcon(), DeviceSize(painter, icon)));
        DrawTitle(painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (movesOnPress_) return MoveOnPress(event);
        if (event->button() != Qt::LeftButton ||
            !CaptionRect().contains(event->position().toPoint()))
            return event->ignore();
        if (IconRect().contains(event->position().toPoint())) return OpenMenu();
        pressed_ = ControlAt(event->position().toPoint());
        overPressed_ = true;
        if (pressed_ == QStyle::SC_TitleBarLabel) {
            pressed_ = QStyle::SC_None;
            window()->windowHandle()->startSystemMove();
        }
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const bool over = ControlAt(event->position().toPoint()) == pressed_;
        if (over != overPressed_) {
            overPressed_ = over;
            update();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QStyle::SubControl released = pressed_;
        pressed_ = QStyle::SC_None;
        update();
        if (released == QStyle::SC_None || ControlAt(event->position().toPoint()) != released)
            return;
        if (released == QStyle::SC_TitleBarCloseButton) window()->close();
        if (released == QStyle::SC_TitleBarMinButton) window()->showMinimized();
    }

    // A window that cannot grow has nothing to do on a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    QRect CaptionRect() const {
        return QRect(kFrame, kFrame, width() - 2 * kFrame, kCaptionHeight);
    }

    QRect IconRect() const {
        return QRect(CaptionRect().topLeft() + kIconOffset, QSize(kIconSize, kIconSize));
    }

    // Everything of the frame but its icon and title: lines, fills and glyphs.
    void DrawEdgesAndBoxes(QPainter& painter) const {
        // A window's edge is raised like a button's, but with the white inside the face; a
        // ring of face follows, whatever colour the window is.
        QPalette edge = ClassicPalette();
        edge.setColor(QPalette::Light, ClassicPalette().midlight().color());
        edge.setColor(QPalette::Midlight, ClassicPalette().light().color());
        qDrawWinPanel(&painter, rect(), edge, false);
        painter.setPen(edge.button().color());
        painter.drawRect(rect().adjusted(kEdge, kEdge, -kEdge - 1, -kEdge - 1));
        const QStyleOptionTitleBar caption = Caption();
        QLinearGradient shade(caption.rect.topLeft(), caption.rect.topRight());
        shade.setColorAt(0, caption.palette.highlight().color());
        shade.setColorAt(1, caption.palette.base().color());
        painter.fillRect(caption.rect, shade);
        DrawBox(painter, QStyle::SC_TitleBarCloseButton, kCloseGlyph);
        if (OffersMinimize()) DrawBox(painter, QStyle::SC_TitleBarMinButton, kMinimizeGlyph);
    }

    void DrawBox(QPainter& painter, QStyle::SubControl box, const Glyph& glyph) const {
        const QStyleOptionTitleBar caption = Caption();
        QStyleOption button;
        button.initFrom(this);
        button.rect = style()->subControlRect(QStyle::CC_TitleBar, &caption, box, this);
        const bool down = pressed_ == box && overPressed_;
        button.state = down ? QStyle::State_Sunken : QStyle::State_Raised;
        button.palette = ClassicPalette();
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &button, &painter, this);
        DrawGlyph(painter, button.rect.topLeft() + (down ? QPoint(1, 1) : QPoint()), glyph);
    }

    // The title in the caption's bold face, at the screen's resolution, cut short to fit.
    void DrawTitle(QPainter& painter) const {
        const QStyleOptionTitleBar caption = Caption();
        QRect label =
            style()->subControlRect(QStyle::CC_TitleBar, &caption, QStyle::SC_TitleBarLabel, this);
        label.setLeft(IconRect().right() + 1 + kTitleGap);
        painter.setPen(caption.palette.highlightedText().color());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(caption.text, Qt::ElideRight, label.width()));
    }

    void OpenMenu() {
        OpenWindowMenu(window(), mapToGlobal(IconRect().bottomLeft() + QPoint(0, 2)),
                       OffersMinimize(), [this] { AwaitMovingPress(); });
    }

    // A compositor moves a window only while a button pressed on it is held: after Move in the
    // menu, the next press anywhere in the window drags it.
    void AwaitMovingPress() {
        movesOnPress_ = true;
        grabMouse(Qt::SizeAllCursor);
    }

    void MoveOnPress(QMouseEvent* event) {
        movesOnPress_ = false;
        releaseMouse();
        if (event->button() == Qt::LeftButton) window()->windowHandle()->startSystemMove();
    }

    // Close always, minimize where the window asks for it, never maximize.
    QStyleOptionTitleBar Caption() const {
        QStyleOptionTitleBar caption;
        caption.initFrom(this);
        caption.rect = CaptionRect();
        // The title as the desktop would show it, with Qt's "[*]" mark read.
        caption.text = window()->windowHandle() ? window()->windowHandle()->title() : QString();
        caption.icon = window()->windowIcon();
        caption.titleBarFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (OffersMinimize()) caption.titleBarFlags |= Qt::WindowMinimizeButtonHint;
        const bool active = window()->isActiveWindow();
        caption.titleBarState = active ? Qt::WindowActive : Qt::WindowNoState;
        caption.palette.setColor(QPalette::Highlight,
                                 ToQColor(active ? kActiveCaption : kInactiveCaption));
        caption.palette.setColor(QPalette::Base,
                                 ToQColor(active ? kActiveCaptionEnd : kInactiveCaptionEnd));
        caption.palette.setColor(QPalette::HighlightedText,
                                 ToQColor(active ? clWhite : kInactiveCaptionText));
        caption.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu |
                              QStyle::SC_TitleBarMinButton | QStyle::SC_TitleBarCloseButton;
        if (pressed_ != QStyle::SC_None && overPressed_) {
            caption.activeSubControls = pressed_;
            caption.state |= QStyle::State_Sunken;
        }
        return caption;
    }

    // A client cannot bring back a minimized window on Wayland, and a compositor such as Weston
    // offers no way to either: a modal window minimized there would leave the game blocked.
    bool OffersMinimize() const { return minimizes_ && !window()->isModal(); }

    QStyle::SubControl ControlAt(QPoint point) const {
        const QStyleOptionTitleBar caption = Caption();
        return style()->hitTestComplexControl(QStyle::CC_TitleBar, &caption, point, this);
    }

    const bool minimizes_;
    QStyle::SubControl pressed_ = QStyle::SC_None;
    bool overPressed_ = true;
    bool movesOnPress_ = false;
};

} // namespace

void FrameWindow(QWidget* window) {
    if (QGuiApplication::platformName().startsWith("wayland")) DrawOwnFrame(window);
}

void DrawOwnFrame(QWidget* window) {
    const bool minimizes = window->windowFlags() & Qt::WindowMinimizeButtonHint;
    // Qt keeps the desktop's frame on a window that asks for any of its boxes.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    window->setContentsMargins(kFrame, kFrame + kCaptionHeight, kFrame, kFrame);
    new OwnFrame(window, minimizes);
}
