/*
 * Sets the amounts, timings and file names that the game's parts share.
 */
#pragma once

#include "game/GameState.h"

inline constexpr Money kStartMoney = 20;
inline constexpr Money kStakeStep = 10;
/* At kRollIntervalMs a tick, 15 * 100 ms, a throw rolls for about 1.5 s. */
inline constexpr int kRollTicksPerThrow = 15;
inline constexpr int kRollIntervalMs = 100;
inline constexpr int kBlinkIntervalMs = 2000;
inline constexpr Money kTriplePayout = 3;
inline constexpr Money kPairPayout = 2;
inline constexpr int kMaxNameLength = 8;

inline constexpr const char* kRecordFile = "rekord.rek";
inline constexpr const char* kPlayerFileSuffix = ".dat";
