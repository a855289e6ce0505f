#pragma once

// Everything that screens are built from.

#include "engine/canvas/row_list.h"
#include "shell/kit/basics.h"
#include "shell/kit/buttons.h"
#include "shell/kit/dropdown.h"
#include "shell/kit/gauges.h"
#include "shell/kit/inputs.h"
#include "shell/kit/kit_view.h"
#include "shell/kit/page.h"
#include "shell/kit/sheet.h"
#include "shell/kit/tabs.h"
