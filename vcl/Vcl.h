#pragma once

// The whole form layer, for the forms that use most of it.
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Dialogs.h"
#include "vcl/Edit.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Layout.h"
#include "vcl/Memo.h"
#include "vcl/Menu.h"
#include "vcl/Panel.h"
#include "vcl/StatusBar.h"
#include "vcl/Timer.h"
