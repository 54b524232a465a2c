#include "vcl/Look.h"

#include "vcl/Graphics.h"
#include "vcl/Magnified.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace {

// The style that draws the raised buttons and flat menus of the classic desktop.
constexpr const char* kClassicStyle = "Windows";

// What the style draws of a control without its text: edges, bevels, fills and glyphs.
bool TextFree(QStyle::ControlElement element, const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && item->menuItemType == QStyleOptionMenuItem::Separator) return true;
    switch (element) {
    case QStyle::CE_PushButtonBevel:
    case QStyle::CE_ShapedFrame:
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
    case QStyle::CE_MenuBarEmptyArea:
        return true;
    default:
        return false;
    }
}

// That style, with the hints it would take from the desktop fixed too: a box orders its
// buttons as on the classic desktop (GNOME puts «Да» last) and shows no icons on them. At any
// scale it draws edges and glyphs as at 1×, magnified, and text at the screen's resolution.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(kClassicStyle)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        DrawMagnified(*painter, option->rect, [&](QPainter& oneX) {
            QProxyStyle::drawPrimitive(element, option, &oneX, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (!TextFree(element, option))
            return QProxyStyle::drawControl(element, option, painter, widget);
        DrawMagnified(*painter, option->rect, [&](QPainter& oneX) {
            QProxyStyle::drawControl(element, option, &oneX, widget);
        });
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        // Alt alone would take the keys to the bar, away from the buttons, with nothing open;
        // Alt and a letter, F10 and the mouse open its menus.
        case SH_MenuBar_AltKeyNavigation:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    // A menu bar's button for menus that do not fit never shows on the game's fixed windows,
    // and its icon would have Qt load every image plugin it has to guess a file's format.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// The colour of a role in the active and inactive windows, and in disabled controls.
void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& active,
             const QColor& disabled) {
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
}

// The classic desktop's colours that the game's own constants do not name.
constexpr TColor kMid = 0xA0A0A0;
constexpr TColor kDarkShadow = 0x404040;
constexpr TColor kSelection = 0x0A246A;
constexpr TColor kHintBackground = 0xFFFFE1;

QPalette MakeClassicPalette() {
    const QColor face = ToQColor(clBtnFace);
    const QColor black = ToQColor(clBlack), white = ToQColor(clWhite), grey = ToQColor(clGray);
    const QColor hint = ToQColor(kHintBackground);
    QPalette palette(black, face, white, grey, ToQColor(kMid), black, white, white, face);
    palette.setColor(QPalette::Shadow, ToQColor(kDarkShadow));
    palette.setColor(QPalette::Midlight, face);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        SetRole(palette, role, black, grey);
    SetRole(palette, QPalette::Base, white, face);
    SetRole(palette, QPalette::Highlight, ToQColor(kSelection), grey);
    SetRole(palette, QPalette::HighlightedText, white, face);
    SetRole(palette, QPalette::ToolTipBase, hint, hint);
    SetRole(palette, QPalette::ToolTipText, black, black);
    SetRole(palette, QPalette::PlaceholderText, grey, grey);
    SetRole(palette, QPalette::Link, ToQColor(clBlue), grey);
    return palette;
}

void SetClassicStyleAndPalette() {
    // Set after the application object is made, so this wins over a -style argument,
    // QT_STYLE_OVERRIDE and whatever style and palette the platform theme chose.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());
    // Hints keep a palette of their own, which a desktop colour scheme may have set.
    QToolTip::setPalette(ClassicPalette());
}

// Sees every event of the application: a theme that sets its palette or style while the game
// runs, as KDE's does when the desktop's colour scheme or widget style changes, gets the
// classic ones put back.
class LookKeeper : public QObject {
public:
    LookKeeper() : QObject(qApp), palette_(QApplication::palette()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
            QApplication::palette() != palette_) {
            QApplication::setPalette(palette_);
            QToolTip::setPalette(ClassicPalette());
        }
        // The new style is still being handed to every widget: it is replaced once that ends.
        if (event->type() == QEvent::StyleChange && !restyling_ &&
            !dynamic_cast<ClassicStyle*>(QApplication::style())) {
            restyling_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    SetClassicStyleAndPalette();
                    restyling_ = false;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The classic palette as the application holds it, once its style has polished it.
    const QPalette palette_;
    bool restyling_ = false;
};

} // namespace

const QPalette& ClassicPalette() {
    static const QPalette palette = MakeClassicPalette();
    return palette;
}

void ApplyClassicLook() {
    static QPointer<LookKeeper> keeper;
    delete keeper;
    SetClassicStyleAndPalette();
    keeper = new LookKeeper;
}
