#include "GameState.h"

GameState game;
