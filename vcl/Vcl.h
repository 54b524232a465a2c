#pragma once

// The whole form layer, for the forms that use most of it.
#include "Application.h"
#include "Button.h"
#include "Dialogs.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Layout.h"
#include "Memo.h"
#include "Menu.h"
#include "Panel.h"
#include "StatusBar.h"
#include "SysUtils.h"
#include "Timer.h"
