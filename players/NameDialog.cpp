#include "players/NameDialog.h"

#include "game/Constants.h"
#include "game/PlayerName.h"
#include "game/Speech.h"

TFNew* FNew = nullptr;

TFNew::TFNew() : TForm(257, 83) {
    SetBorderIcons(TBorderIcons::CloseOnly);
    SetColor(clGreen);
    Panel1 = Place(new TPanel(this), TAlign::Client, 257, 83);
    Panel1->SetColor(clGreen);
    Panel1->SetBevelInner(TBevelCut::Lowered);
    Panel1->SetBevelWidth(3);
    Panel1->SetBorderSingle(true);
    Panel2 = Place(new TPanel(Panel1), TAlign::Top, 241, 27);
    Panel2->SetColor(clOlive);
    Panel2->SetCaption("Введите ваше имя:");
    Panel2->SetFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true});
    EName = Place(new TEdit(Panel1), 24, 40, 121, 24);
    EName->SetColor(clOlive);
    EName->SetFont({.Name = "MS Sans Serif", .Height = 13, .Bold = true});
    EName->SetMaxLength(kMaxNameLength);
    // Only what the player file can store, and nothing that could not name a file.
    EName->SetCharFilter(IsNameChar);
    EName->OnFull = [this] { Announce(NameFullSentence()); };
    BOk = Place(new TButton(Panel1), 168, 40, 57, 25);
    BOk->SetCaption("OK!");
    BOk->SetFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true});
    BOk->OnClick = [this] { BOkClick(); };
}

void TFNew::BOkClick() {
    const std::string name = EName->Text();
    if (name.empty() || name == " ") return Announce(NoNameSentence(name));
    SetModalResult(mrOk);
}
