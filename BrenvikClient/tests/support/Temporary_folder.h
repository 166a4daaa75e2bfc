#pragma once

// The test support's temporary folder under the name the program's tests used first.
#include <Brenvik/Testing/Temporary_folder.h>

using Brenvik::Testing::Temporary_folder;
