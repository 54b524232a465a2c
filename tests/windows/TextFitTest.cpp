#include "board/Play.h"
#include "game/Constants.h"
#include "game/GameState.h"
#include "game/PlayerName.h"
#include "players/NameDialog.h"
#include "tests/support/GameWindows.h"
#include "windows/BestResultWindow.h"
#include "windows/HelpWindow.h"
#include "windows/MainWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <limits>

namespace {

// The widest character a name may hold, in the face of the best-result panel.
QString WidestNameChar(const QFont& font) {
    const QFontMetrics metrics(font);
    char32_t widest = U'W';
    for (char32_t c = 0x20; c < 0x10000; ++c)
        if (IsNameChar(c) && metrics.horizontalAdvance(QString::fromUcs4(&c, 1)) >
                                 metrics.horizontalAdvance(QString::fromUcs4(&widest, 1)))
            widest = c;
    return QString::fromUcs4(&widest, 1);
}

// Where the strokes of text land when it is drawn in area with the given alignment: the
// line is placed by the face's full height, the strokes take only part of it.
QRect InkOf(const QString& text, const QFont& font, const QRect& area, Qt::Alignment alignment) {
    const QFontMetrics metrics(font);
    const QRect line = metrics.boundingRect(area, int(alignment), text);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

// The text is drawn whole inside area, every letter in the widget's own face.
void ExpectFits(const QString& text, const QWidget& widget, const QRect& area,
                Qt::Alignment alignment = Qt::AlignCenter) {
    const QRect ink = InkOf(text, widget.font(), area, alignment);
    EXPECT_TRUE(area.contains(ink))
        << text.toStdString() << " drawn at " << ink.x() << "," << ink.y() << " " << ink.width()
        << "x" << ink.height() << " is outside " << area.width() << "x" << area.height();
    const QFontMetrics metrics(widget.font());
    for (char32_t c : text.toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(c))
            << text.toStdString() << ": U+" << std::hex << unsigned(c) << " is not in "
            << widget.font().family().toStdString();
}

// A button's caption, as drawn: a mnemonic's mark is not shown, a doubled one shows once.
QString Drawn(const QString& caption) {
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        drawn += caption[i];
    }
    return drawn;
}

// A button's caption has the part of the button inside its frame and margins.
void ExpectFits(const TButton& button) {
    auto& widget = *static_cast<QPushButton*>(button.Widget());
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.text = widget.text();
    ExpectFits(Drawn(widget.text()), widget,
               widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget));
}

void ExpectFits(const TPanel& panel) {
    ExpectFits(QString::fromStdString(panel.Caption()), *panel.Widget(), panel.ClientRect());
}

void ExpectFits(const TLabel& label) {
    const auto& widget = *static_cast<QLabel*>(label.Widget());
    ExpectFits(widget.text(), widget, widget.contentsRect(), widget.alignment());
}

class TextFitTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
    }
};

TEST_F(TextFitTest, ButtonCaptionsFit) {
    for (const TButton* button : MainWindowButtons(forms))
        ExpectFits(*button);
    ExpectFits(*forms.nameDialog->okButton);
}

TEST_F(TextFitTest, TitleAndPromptFit) {
    ExpectFits(*forms.mainWindow->titleLabel);
    ExpectFits(*forms.nameDialog->promptPanel);
}

TEST_F(TextFitTest, LargestSumsFit) {
    GameState richest;
    richest.pocket = std::numeric_limits<Money>::max();
    richest.bank = std::numeric_limits<Money>::max();
    ShowMoney(forms.mainWindow->board(), richest);
    ExpectFits(*forms.mainWindow->pocketLabel);
    ExpectFits(*forms.mainWindow->bankPanel);
}

TEST_F(TextFitTest, WidestBestResultFits) {
    const QString widest = WidestNameChar(forms.bestResultWindow->resultPanel->Widget()->font());
    const std::string name = widest.repeated(kMaxNameLength).toStdString();
    forms.bestResultWindow->resultPanel->SetCaption(
        BestResultText(name, std::numeric_limits<Money>::max()));
    ExpectFits(*forms.bestResultWindow->resultPanel);
}

TEST_F(TextFitTest, EveryHelpLineTakesOneLine) {
    forms.helpWindow->Show();
    auto& memo = *static_cast<QTextEdit*>(forms.helpWindow->rulesMemo->Widget());
    for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next())
        EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
    forms.helpWindow->Window()->hide();
}

} // namespace
