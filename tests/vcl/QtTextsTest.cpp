#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The words of a menu item as shown, without its mnemonic mark or its shortcut.
QString Words(const QAction& action) {
    return action.text().section('\t', 0, 0).remove('&');
}

TEST(QtTextsTest, EditContextMenuIsInRussian) {
    TForm form(100, 40);
    auto* edit = new TEdit(&form);
    std::unique_ptr<QMenu> menu(
        static_cast<QLineEdit*>(edit->Widget())->createStandardContextMenu());
    QStringList words;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) words << Words(*action);
    // Undo, Redo, Cut, Copy, Paste, Delete and Select All.
    ASSERT_GE(words.size(), 7);
    for (const QString& item : words)
        for (QChar c : item) {
            if (!c.isLetter()) continue;
            EXPECT_EQ(c.script(), QChar::Script_Cyrillic) << item.toStdString();
        }
}

} // namespace
