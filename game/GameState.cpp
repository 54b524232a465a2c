/*
 * Defines the one GameState object that the process shares.
 */
#include "game/GameState.h"

GameState game;
