#include "vcl/Look.h"

#include "vcl/Graphics.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace {

// The style that draws the raised buttons and flat menus of the classic desktop.
constexpr const char* kClassicStyle = "Windows";

// That style, with the hints it would take from the desktop fixed too: a box orders its
// buttons as on the classic desktop (GNOME puts «Да» last) and shows no icons on them.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(kClassicStyle)) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

// The colour of a role in the active and inactive windows, and in disabled controls.
void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& active,
             const QColor& disabled) {
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
}

} // namespace

QPalette ClassicPalette() {
    const QColor face = ToQColor(clBtnFace);
    const QColor black(Qt::black), white(Qt::white), grey(ToQColor(clGray));
    QPalette palette(black, face, white, grey, QColor(160, 160, 160), black, white, white, face);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Midlight, face);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        SetRole(palette, role, black, grey);
    SetRole(palette, QPalette::Base, white, face);
    SetRole(palette, QPalette::Highlight, QColor(10, 36, 106), grey);
    SetRole(palette, QPalette::HighlightedText, white, face);
    SetRole(palette, QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225));
    SetRole(palette, QPalette::ToolTipText, black, black);
    SetRole(palette, QPalette::PlaceholderText, grey, grey);
    SetRole(palette, QPalette::Link, ToQColor(clBlue), grey);
    return palette;
}

void ApplyClassicLook() {
    // Set after the application object is made, so this wins over a -style argument,
    // QT_STYLE_OVERRIDE and whatever style and palette the platform theme chose.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());
    // Hints keep a palette of their own, which a desktop colour scheme may have set.
    QToolTip::setPalette(ClassicPalette());
}
