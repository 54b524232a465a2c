/*
 * Shows a list of lines in a read-only text edit, replacing the whole text at each call and
 * centring it through the document's block format.
 */
#include "vcl/Memo.h"

#include <QTextCursor>
#include <QTextEdit>

TMemo::TMemo(TControl* parent) : TControl(parent, new QTextEdit(parent->Widget())) {
    QTextEdit& memo = WidgetAs<QTextEdit>(Widget());
    memo.setReadOnly(true);
    memo.setAcceptRichText(false);
    // A caret that the arrow keys move line by line lets a screen reader read each line.
    memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    QTextEdit& memo = WidgetAs<QTextEdit>(Widget());
    memo.setPlainText(text.join('\n'));
    QTextCursor all(memo.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Comes after the text is set, since it formats only blocks that exist by then; merging
    // changes the alignment alone. The selection is this separate cursor's, so none shows.
    all.mergeBlockFormat(centred);
    memo.moveCursor(QTextCursor::Start);
}
