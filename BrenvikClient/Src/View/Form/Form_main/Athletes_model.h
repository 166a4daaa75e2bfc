#pragma once

// The shared athletes model of the athlete selection dialogs. Until those dialogs exist there
// is no model: discarding it only empties all_athletes.
void destroy_athletes_model();
