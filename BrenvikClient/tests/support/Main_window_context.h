#pragma once

// The program context under the name the main window's tests used first.
#include "Program_context.h"

using Main_window_context = Program_context;
