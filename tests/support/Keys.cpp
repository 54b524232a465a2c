/*
 * Sends key events to a form's native window rather than to a widget, so that Qt's own routing
 * finds the shortcut or the focused control.
 */
#include "tests/support/Keys.h"

#include "game/Utf8.h"
#include "vcl/Control.h"
#include "vcl/Form.h"

#include <QTest>
#include <QWindow>

namespace {

QWindow* WindowOf(const TForm& form) {
    QWindow* window = form.Window()->windowHandle();
    // A window that was never shown cannot take a key.
    if (!window) throw std::logic_error("keys for a window that is not shown");
    return window;
}

} // namespace

void PressKey(const TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(form), key, modifiers);
}

void TypeKeys(const TForm& form, const std::string& utf8) {
    const std::u32string chars = DecodeUtf8(utf8).value();
    // Each code point is one click, even one that fromUcs4 turns into a surrogate pair.
    for (char32_t c : chars)
        QTest::sendKeyEvent(QTest::Click, WindowOf(form), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

bool HoldsFocus(const TControl& control) {
    // The window remembers its focus widget even while it is not active.
    return control.Widget()->window()->focusWidget() == control.Widget();
}
