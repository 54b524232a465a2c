#include "windows/BestResultWindow.h"

TFRek* FRek = nullptr;

TFRek::TFRek() : TForm(334, 77) {
    SetCaption("Лучший результат! :))");
    SetBorderIcons(TBorderIcons::CloseOnly);
    SetColor(clGreen);
    SetClosesOnEscape(true);
    PRek = Place(new TPanel(this), TAlign::Client, 334, 77);
    PRek->SetColor(clGreen);
    PRek->SetBevelInner(TBevelCut::Lowered);
    PRek->SetBevelWidth(10);
    PRek->SetFont({.Name = "Comic Sans MS", .Height = 16, .Bold = true, .Color = clRed});
    // The focus rests on the text, so that a reader reads it again when asked.
    PRek->SetTabStop(true);
    SetNextControl(PRek);
}

std::string BestResultText(const std::string& holder, Money money) {
    return holder + "     " + std::to_string(money) + " $";
}
