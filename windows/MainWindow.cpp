#include "windows/MainWindow.h"

#include "board/Drawing.h"
#include "board/Play.h"
#include "game/Captions.h"
#include "game/Constants.h"
#include "game/GameState.h"
#include "game/SaveFiles.h"
#include "game/Speech.h"

#include <cstdio>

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

TMainWindow::TMainWindow(const GameForms& forms, const SeedClock& seedClock)
    : TForm(414, 279), forms_(forms), dice_(seedClock) {
    SetCaption(MainCaption());
    SetFont(TFont{});
    creditsBar = Place(new TStatusBar(this), TAlign::Bottom, 414, 19);
    creditsBar->SetPanelText(StatusText());
    CreateHiddenPictures();
    bodyPanel = Fill(Styled(new TPanel(this), clBlue, TBevelCut::None, 3, true));
    mushroomLookLeft =
        Place(Decoration(Picture(new TImage(bodyPanel), "mushroom_look_left.xpm")), 8, 104, 30, 35);
    mushroomLookRight = Place(Decoration(Picture(new TImage(bodyPanel), "mushroom_look_right.xpm")),
                              48, 104, 30, 35);
    mushroomGrin =
        Place(Decoration(Picture(new TImage(bodyPanel), "mushroom_grin.xpm")), 88, 104, 30, 35);
    mushroomGape =
        Place(Decoration(Picture(new TImage(bodyPanel), "mushroom_gape.xpm")), 128, 104, 30, 35);
    CreateTitleStrip();
    CreateButtonBar();
    CreateDiceStrip();
    CreatePlayArea();
    // A blink a little early or late is not seen, and may share a wakeup with the system's.
    blinkTimer = std::make_unique<TTimer>(
        kBlinkIntervalMs, [this] { onBlinkTick(); }, TTimerPrecision::Coarse);
    // Off the screen the mushroom sleeps; back on it, it shows the face it has come to.
    blinkTimer->SleepWhileHidden(Window(), [this](int missed) { CatchUpBlink(board_, missed); });
    rollTimer = std::make_unique<TTimer>(kRollIntervalMs, [this] { onRollTick(); });
    // The roll timer waits for «Бросок», so an idle game does not wake ten times a second.
    rollTimer->SetEnabled(false);
    CreateMenu();
    KeysForPlay();
    ShowButtons(board_, ButtonState::NoPlayer);
    OnCreate = [this] { onCreated(); };
    // The close box leaves the window on screen for the last save and a box about it.
    OnClose = [this] { EndByPlayer(); };
}

// A signal ends the game without a box, and the window goes with the application; another
// game's save of the best result is waited for as long as a desktop gives a game it asks to end.
TMainWindow::~TMainWindow() {
    for (const std::string& lost : SaveAtEnd(WaitingFor(kEndGrace)))
        std::fprintf(stderr, "%s\n", lost.c_str());
}

void TMainWindow::CreateHiddenPictures() {
    dieFacesPanel = Place(Styled(new TPanel(this), clBlack), 40, 136, 289, 57);
    dieFacesPanel->SetVisible(false);
    dieFace1 = Place(Picture(new TImage(dieFacesPanel), "die1.xpm"), 8, 24, 20, 20);
    dieFace2 = Place(Picture(new TImage(dieFacesPanel), "die2.xpm"), 36, 24, 20, 20);
    dieFace3 = Place(Picture(new TImage(dieFacesPanel), "die3.xpm"), 64, 24, 20, 20);
    dieFace4 = Place(Picture(new TImage(dieFacesPanel), "die4.xpm"), 88, 24, 20, 20);
    dieFace5 = Place(Picture(new TImage(dieFacesPanel), "die5.xpm"), 112, 24, 20, 20);
    dieFace6 = Place(Picture(new TImage(dieFacesPanel), "die6.xpm"), 136, 24, 20, 20);
    for (TImage* holder : {dieFace1, dieFace2, dieFace3, dieFace4, dieFace5, dieFace6}) {
        holder->SetVisible(false);
        holder->SetDecorative(true);
    }
}

void TMainWindow::CreateTitleStrip() {
    titlePanel = Place(Styled(new TPanel(bodyPanel), clMaroon, TBevelCut::Lowered, 1, true),
                       TAlign::Top, 404, 46);
    titleLabel = Fill(new TLabel(titlePanel));
    titleLabel->SetCaption(":)  Г р о х т ы  :)");
    titleLabel->SetAlignment(TAlignment::Center);
    titleLabel->SetFont(kTitleFont);
    leftTitleDie = Place(Decoration(Transparent(new TImage(titlePanel))), 16, 11, 20, 20);
    rightTitleDie = Place(Decoration(Transparent(new TImage(titlePanel))), 360, 11, 20, 20);
}

void TMainWindow::CreateButtonBar() {
    buttonBar = Place(Styled(new TPanel(bodyPanel), clGreen, TBevelCut::Lowered, 2, true),
                      TAlign::Top, 404, 48);
    newGameButton = Place(GameButton(new TButton(buttonBar), "Новая", "Начать новую игру", true),
                          16, 10, 75, 25);
    leftBarDie = Place(Decoration(Transparent(new TImage(buttonBar))), 132, 11, 20, 20);
    throwButton = Place(GameButton(new TButton(buttonBar), "Бросок", "Бросить грохты", true), 158,
                        10, 75, 25);
    rightBarDie = Place(Decoration(Transparent(new TImage(buttonBar))), 238, 11, 20, 20);
    exitButton =
        Place(GameButton(new TButton(buttonBar), "Выход", "Выход из игры", true), 310, 10, 75, 25);
    newGameButton->OnClick = [this] { onNewGame(); };
    throwButton->OnClick = [this] { onThrow(); };
    exitButton->OnClick = [this] { onExit(); };
}

void TMainWindow::CreateDiceStrip() {
    stripPanel =
        Place(Styled(new TPanel(bodyPanel), clGreen, TBevelCut::Lowered), TAlign::Bottom, 404, 23);
    stripImage = Place(Decoration(Transparent(new TImage(stripPanel))), TAlign::Bottom, 400, 20);
}

void TMainWindow::CreatePlayArea() {
    playPanel = Fill(Styled(new TPanel(bodyPanel), clMaroon, TBevelCut::Lowered));
    mushroomPanel =
        Place(Styled(new TPanel(playPanel), clBlack, TBevelCut::Lowered), TAlign::Left, 63, 129);
    mushroomImage = Place(new TImage(mushroomPanel), 16, 48, 30, 35);
    mushroomImage->SetHint("Мухомор я! Что не видишь?! :)");
    moneyPanel = Fill(Styled(new TPanel(playPanel), clMaroon, TBevelCut::Lowered, 4));
    CreateMoneyAndDice();
}

void TMainWindow::CreateMoneyAndDice() {
    pocketLabel = Place(new TLabel(moneyPanel), TAlign::Top, 321, 23);
    pocketLabel->SetFont(kPocketFont);
    pocketLabel->SetHint("Ваши деньги");
    bankPanel =
        Place(Styled(new TPanel(moneyPanel), clGreen, TBevelCut::Raised, 3), TAlign::Top, 321, 41);
    bankPanel->SetFont(kBankFont);
    bankPanel->SetHint("Ну, давай делай ставку!");
    dicePanel = Place(Styled(new TPanel(moneyPanel), clMaroon, TBevelCut::Lowered, 2), TAlign::Left,
                      105, 49);
    firstDie = Place(Transparent(new TImage(dicePanel), "Грохты"), 11, 14, 20, 20);
    secondDie = Place(Transparent(new TImage(dicePanel), "Грохты"), 42, 14, 20, 20);
    thirdDie = Place(Transparent(new TImage(dicePanel), "Грохты"), 73, 14, 20, 20);
    stakeButton =
        Place(GameButton(new TButton(moneyPanel), "Ставка + 10", "Увеличить ставку", false), 138,
              85, 91, 25);
    allInButton = Place(GameButton(new TButton(moneyPanel), "Всё", "Поставить все!!!", false), 256,
                        85, 49, 22);
    stakeButton->OnClick = [this] { onStake(); };
    allInButton->OnClick = [this] { onAllIn(); };
}

// Staking is what a player does next, and the focus never falls to «Выход» on its own.
// A stake keeps the focus, so a key pressed twice stakes twice and throws nothing; the
// throw is one Tab away. The pocket and the bank, where no key acts, stand on either side
// of «Выход», so that no single key from a game button reaches it.
void TMainWindow::KeysForPlay() {
    SetNextControl(stakeButton);
    pocketLabel->SetTabStop(true);
    bankPanel->SetTabStop(true);
    SetTabOrder(
        {stakeButton, throwButton, allInButton, newGameButton, pocketLabel, exitButton, bankPanel});
    SetRestingHint(NoPlayerHint());
}

// Each menu, and the bar, marks a letter of its own in every caption.
void TMainWindow::CreateMenu() {
    mainMenu = CreateMainMenu();
    gameMenu = mainMenu->AddSubmenu("&Игра");
    enterItem = gameMenu->Add("&Войти", [this] { onEnter(); });
    enterItem->SetShortCut("Ctrl+O");
    newPlayerItem = gameMenu->Add("&Новый игрок", [this] { onNewPlayer(); });
    newPlayerItem->SetShortCut("Ctrl+N");
    gameMenuSeparator = gameMenu->AddSeparator();
    exitItem = gameMenu->Add("Вы&ход", [this] { onExit(); });
    exitItem->SetShortCut("Ctrl+Q");
    infoMenu = mainMenu->AddSubmenu("И&нформация");
    bestResultItem = infoMenu->Add("&Лучший результат", [this] { onBestResult(); });
    bestResultItem->SetShortCut("Ctrl+H");
    helpItem = mainMenu->AddCommand("&Справка", [this] { onHelp(); });
    helpItem->SetShortCut("F1");
}
