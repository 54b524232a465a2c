/*
 * Lays out the name dialog and decides when its button may close it. A frame panel fills the form
 * and holds the prompt, the field and the button. The field limits characters and length during
 * typing; the button's handler then turns away an empty name or a single space, so mrOk is set
 * only past that check.
 */
#include "players/NameDialog.h"

#include "game/Constants.h"
#include "game/PlayerName.h"
#include "game/Speech.h"

TNameDialog::TNameDialog() : TForm(257, 83) {
    SetBorderIcons(TBorderIcons::CloseOnly);
    SetColor(clGreen);
    framePanel = Fill(new TPanel(this));
    framePanel->SetColor(clGreen);
    framePanel->SetBevelInner(TBevelCut::Lowered);
    framePanel->SetBevelWidth(3);
    framePanel->SetBorderSingle(true);
    promptPanel = Place(new TPanel(framePanel), TAlign::Top, 241, 27);
    promptPanel->SetColor(clOlive);
    promptPanel->SetCaption("Введите ваше имя:");
    promptPanel->SetFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true});
    nameEdit = Place(new TEdit(framePanel), 24, 40, 121, 24);
    nameEdit->SetColor(clOlive);
    nameEdit->SetFont({.Name = "MS Sans Serif", .Height = 13, .Bold = true});
    nameEdit->SetMaxLength(kMaxNameLength);
    // Only what the player file can store, and nothing that could not name a file.
    nameEdit->SetCharFilter(IsNameChar);
    // The sentence quotes the same kMaxNameLength that limits the field, so the number heard
    // matches the limit met.
    nameEdit->OnFull = [this] { Announce(NameFullSentence()); };
    okButton = Place(new TButton(framePanel), 168, 40, 57, 25);
    okButton->SetCaption("OK!");
    okButton->SetFont({.Name = "Comic Sans MS", .Height = 13, .Bold = true});
    okButton->OnClick = [this] { onOk(); };
}

void TNameDialog::onOk() {
    const std::string name = nameEdit->Text();
    // A refusal returns before the modal result is set, so the dialog stays open for another try
    // and the reason is spoken.
    if (name.empty() || name == " ") return Announce(NoNameSentence(name));
    SetModalResult(mrOk);
}
