#include "windows/MainWindow.h"

#include "board/Drawing.h"
#include "board/Play.h"
#include "game/Captions.h"
#include "game/Constants.h"
#include "game/GameState.h"
#include "game/SaveFiles.h"
#include "game/Speech.h"

#include <cstdio>

TTkubik* Tkubik = nullptr;

namespace {

const TFont kButtonFont{.Name = "Comic Sans MS", .Height = 13, .Bold = true};
const TFont kPocketFont{.Name = "Comic Sans MS", .Height = 16, .Bold = true, .Color = clYellow};
const TFont kBankFont{.Name = "Comic Sans MS", .Height = 16, .Bold = true, .Color = clRed};
const TFont kTitleFont{.Name = "Comic Sans MS", .Height = 24, .Bold = true, .Color = clYellow};

TPanel* Styled(TPanel* panel, TColor color, TBevelCut inner = TBevelCut::None, int bevelWidth = 1,
               bool borderSingle = false) {
    panel->SetColor(color);
    panel->SetBevelInner(inner);
    panel->SetBevelWidth(bevelWidth);
    panel->SetBorderSingle(borderSingle);
    return panel;
}

TImage* Picture(TImage* image, const char* resource) {
    image->LoadPicture(std::string(":/pictures/") + resource);
    return image;
}

TImage* Transparent(TImage* image, const std::string& hint = "") {
    image->SetTransparent(true);
    image->SetHint(hint);
    return image;
}

// Only the thrown dice and the mushroom tell the player anything; a reader skips the rest.
TImage* Decoration(TImage* image) {
    image->SetDecorative(true);
    return image;
}

TButton* GameButton(TButton* button, const std::string& caption, const std::string& hint,
                    bool handCursor) {
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetFont(kButtonFont);
    if (handCursor) button->SetCursor(TCursor::HandPoint);
    return button;
}

} // namespace

TTkubik::TTkubik() : TForm(414, 279) {
    SetCaption(MainCaption());
    SetFont(TFont{});
    StatusBar1 = Place(new TStatusBar(this), TAlign::Bottom, 414, 19);
    StatusBar1->SetPanelText(StatusText());
    CreateHiddenPictures();
    Panel2 =
        Place(Styled(new TPanel(this), clBlue, TBevelCut::None, 3, true), TAlign::Client, 414, 260);
    Image7 =
        Place(Decoration(Picture(new TImage(Panel2), "mushroom_look_left.xpm")), 8, 104, 30, 35);
    Image8 =
        Place(Decoration(Picture(new TImage(Panel2), "mushroom_look_right.xpm")), 48, 104, 30, 35);
    Image9 = Place(Decoration(Picture(new TImage(Panel2), "mushroom_grin.xpm")), 88, 104, 30, 35);
    Image10 = Place(Decoration(Picture(new TImage(Panel2), "mushroom_gape.xpm")), 128, 104, 30, 35);
    CreateTitleStrip();
    CreateButtonBar();
    CreateDiceStrip();
    CreatePlayArea();
    // A blink a little early or late is not seen, and may share a wakeup with the system's.
    Timer1 = std::make_unique<TTimer>(
        kBlinkIntervalMs, [this] { Timer1Timer(); }, TTimerPrecision::Coarse);
    // Off the screen the mushroom sleeps; back on it, it shows the face it has come to.
    Timer1->SleepWhileHidden(Window(), [this](int missed) { CatchUpBlink(board_, missed); });
    Timer2 = std::make_unique<TTimer>(kRollIntervalMs, [this] { Timer2Timer(); });
    // The roll timer waits for «Бросок», so an idle game does not wake ten times a second.
    Timer2->SetEnabled(false);
    CreateMenu();
    KeysForPlay();
    board_ =
        Board{ImL, ImR, ImL2, ImR2, k1, k2, k3, Im, Igrib, Karman, Bank, New, Brosok, Stavka, Vse};
    ShowButtons(board_, ButtonState::NoPlayer);
    OnCreate = [this] { FormCreate(); };
    // The close box leaves the window on screen for the last save and a box about it.
    OnClose = [this] { EndByPlayer(); };
}

// A signal ends the game without a box, and the window goes with the application; another
// game's save of the best result is waited for as long as a desktop gives a game it asks to end.
TTkubik::~TTkubik() {
    for (const std::string& lost : SaveAtEnd(WaitingFor(kEndGrace)))
        std::fprintf(stderr, "%s\n", lost.c_str());
}

void TTkubik::CreateHiddenPictures() {
    Panel1 = Place(Styled(new TPanel(this), clBlack), 40, 136, 289, 57);
    Panel1->SetVisible(false);
    Image1 = Place(Picture(new TImage(Panel1), "die1.xpm"), 8, 24, 20, 20);
    Image2 = Place(Picture(new TImage(Panel1), "die2.xpm"), 36, 24, 20, 20);
    Image3 = Place(Picture(new TImage(Panel1), "die3.xpm"), 64, 24, 20, 20);
    Image4 = Place(Picture(new TImage(Panel1), "die4.xpm"), 88, 24, 20, 20);
    Image5 = Place(Picture(new TImage(Panel1), "die5.xpm"), 112, 24, 20, 20);
    Image6 = Place(Picture(new TImage(Panel1), "die6.xpm"), 136, 24, 20, 20);
    for (TImage* holder : {Image1, Image2, Image3, Image4, Image5, Image6}) {
        holder->SetVisible(false);
        holder->SetDecorative(true);
    }
}

void TTkubik::CreateTitleStrip() {
    Panel4 = Place(Styled(new TPanel(Panel2), clMaroon, TBevelCut::Lowered, 1, true), TAlign::Top,
                   404, 46);
    Label1 = Place(new TLabel(Panel4), TAlign::Client, 396, 38);
    Label1->SetCaption(":)  Г р о х т ы  :)");
    Label1->SetAlignment(TAlignment::Center);
    Label1->SetFont(kTitleFont);
    ImL = Place(Decoration(Transparent(new TImage(Panel4))), 16, 11, 20, 20);
    ImR = Place(Decoration(Transparent(new TImage(Panel4))), 360, 11, 20, 20);
}

void TTkubik::CreateButtonBar() {
    Panel3 = Place(Styled(new TPanel(Panel2), clGreen, TBevelCut::Lowered, 2, true), TAlign::Top,
                   404, 48);
    New =
        Place(GameButton(new TButton(Panel3), "Новая", "Начать новую игру", true), 16, 10, 75, 25);
    ImL2 = Place(Decoration(Transparent(new TImage(Panel3))), 132, 11, 20, 20);
    Brosok =
        Place(GameButton(new TButton(Panel3), "Бросок", "Бросить грохты", true), 158, 10, 75, 25);
    ImR2 = Place(Decoration(Transparent(new TImage(Panel3))), 238, 11, 20, 20);
    Exit = Place(GameButton(new TButton(Panel3), "Выход", "Выход из игры", true), 310, 10, 75, 25);
    New->OnClick = [this] { NewClick(); };
    Brosok->OnClick = [this] { BrosokClick(); };
    Exit->OnClick = [this] { ExitClick(); };
}

void TTkubik::CreateDiceStrip() {
    Panel5 =
        Place(Styled(new TPanel(Panel2), clGreen, TBevelCut::Lowered), TAlign::Bottom, 404, 23);
    Im = Place(Decoration(Transparent(new TImage(Panel5))), TAlign::Bottom, 400, 20);
}

void TTkubik::CreatePlayArea() {
    Panel6 =
        Place(Styled(new TPanel(Panel2), clMaroon, TBevelCut::Lowered), TAlign::Client, 404, 133);
    Panel7 = Place(Styled(new TPanel(Panel6), clBlack, TBevelCut::Lowered), TAlign::Left, 63, 129);
    Igrib = Place(new TImage(Panel7), 16, 48, 30, 35);
    Igrib->SetHint("Мухомор я! Что не видишь?! :)");
    Panel8 = Place(Styled(new TPanel(Panel6), clMaroon, TBevelCut::Lowered, 4), TAlign::Client, 337,
                   129);
    CreateMoneyAndDice();
}

void TTkubik::CreateMoneyAndDice() {
    Karman = Place(new TLabel(Panel8), TAlign::Top, 321, 23);
    Karman->SetFont(kPocketFont);
    Karman->SetHint("Ваши деньги");
    Bank = Place(Styled(new TPanel(Panel8), clGreen, TBevelCut::Raised, 3), TAlign::Top, 321, 41);
    Bank->SetFont(kBankFont);
    Bank->SetHint("Ну, давай делай ставку!");
    Panel9 =
        Place(Styled(new TPanel(Panel8), clMaroon, TBevelCut::Lowered, 2), TAlign::Left, 105, 49);
    k1 = Place(Transparent(new TImage(Panel9), "Грохты"), 11, 14, 20, 20);
    k2 = Place(Transparent(new TImage(Panel9), "Грохты"), 42, 14, 20, 20);
    k3 = Place(Transparent(new TImage(Panel9), "Грохты"), 73, 14, 20, 20);
    Stavka = Place(GameButton(new TButton(Panel8), "Ставка + 10", "Увеличить ставку", false), 138,
                   85, 91, 25);
    Vse = Place(GameButton(new TButton(Panel8), "Всё", "Поставить все!!!", false), 256, 85, 49, 22);
    Stavka->OnClick = [this] { StavkaClick(); };
    Vse->OnClick = [this] { VseClick(); };
}

// Staking is what a player does next, and the focus never falls to «Выход» on its own.
// A stake keeps the focus, so a key pressed twice stakes twice and throws nothing; the
// throw is one Tab away. The pocket and the bank, where no key acts, stand on either side
// of «Выход», so that no single key from a game button reaches it.
void TTkubik::KeysForPlay() {
    SetNextControl(Stavka);
    Karman->SetTabStop(true);
    Bank->SetTabStop(true);
    SetTabOrder({Stavka, Brosok, Vse, New, Karman, Exit, Bank});
    SetRestingHint(NoPlayerHint());
}

// Each menu, and the bar, marks a letter of its own in every caption.
void TTkubik::CreateMenu() {
    MainMenu1 = CreateMainMenu();
    N1 = MainMenu1->AddSubmenu("&Игра");
    MOpen = N1->Add("&Войти", [this] { MOpenClick(); });
    MOpen->SetShortCut("Ctrl+O");
    MNew = N1->Add("&Новый игрок", [this] { MNewClick(); });
    MNew->SetShortCut("Ctrl+N");
    N4 = N1->AddSeparator();
    MExit = N1->Add("Вы&ход", [this] { ExitClick(); });
    MExit->SetShortCut("Ctrl+Q");
    N2 = MainMenu1->AddSubmenu("И&нформация");
    MLuch = N2->Add("&Лучший результат", [this] { MLuchClick(); });
    MLuch->SetShortCut("Ctrl+H");
    MHelp = MainMenu1->AddCommand("&Справка", [this] { MHelpClick(); });
    MHelp->SetShortCut("F1");
}
