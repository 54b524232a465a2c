#include "windows/BestResultWindow.h"

TBestResultWindow::TBestResultWindow() : TForm(334, 77) {
    SetCaption("Лучший результат! :))");
    SetBorderIcons(TBorderIcons::CloseOnly);
    SetColor(clGreen);
    SetClosesOnEscape(true);
    resultPanel = Fill(new TPanel(this));
    resultPanel->SetColor(clGreen);
    resultPanel->SetBevelInner(TBevelCut::Lowered);
    resultPanel->SetBevelWidth(10);
    resultPanel->SetFont({.Name = "Comic Sans MS", .Height = 16, .Bold = true, .Color = clRed});
    // The focus rests on the text, so that a reader reads it again when asked.
    resultPanel->SetTabStop(true);
    resultPanel->SetNamesItsWindow(true);
    SetNextControl(resultPanel);
}

std::string BestResultText(const std::string& holder, Money money) {
    return holder + "     " + std::to_string(money) + " $";
}
