#include "Look.h"

#include "Graphics.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

namespace {

// The style that draws the raised buttons and flat menus of the classic desktop.
constexpr const char* kClassicStyle = "Windows";

void SetBoth(QPalette& palette, QPalette::ColorRole role, const QColor& active,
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
        SetBoth(palette, role, black, grey);
    SetBoth(palette, QPalette::Base, white, face);
    SetBoth(palette, QPalette::Highlight, QColor(10, 36, 106), grey);
    SetBoth(palette, QPalette::HighlightedText, white, face);
    SetBoth(palette, QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225));
    SetBoth(palette, QPalette::ToolTipText, black, black);
    SetBoth(palette, QPalette::PlaceholderText, grey, grey);
    SetBoth(palette, QPalette::Link, ToQColor(clBlue), grey);
    return palette;
}

void ApplyClassicLook() {
    // Set after the application object is made, so this wins over a -style argument,
    // QT_STYLE_OVERRIDE and whatever style and palette the platform theme chose.
    QApplication::setStyle(QStyleFactory::create(kClassicStyle));
    QApplication::setPalette(ClassicPalette());
    // Hints keep a palette of their own, which a desktop colour scheme may have set.
    QToolTip::setPalette(ClassicPalette());
}
