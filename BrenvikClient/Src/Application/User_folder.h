#pragma once

#include "Application/Folder_layout.h"

// On Linux nothing installs the user folder. In the installed layout this creates the user
// folder, the translations folder and the charts folder, and copies from the data folder
// beside the program what the user folder lacks: the nation-code file, the database and the
// translation files. Existing files are never overwritten, nor is a link put in place of one
// replaced, even when it leads nowhere (a disk not mounted); a source that is missing is skipped.
// Each file is copied to a temporary name beside its target and renamed when whole, so an
// interrupted copy never leaves a part of a file under the final name; the temporaries that a
// copy killed on the way left beside the targets are removed.
// The developer layout is left as it is. Throws boost::filesystem::filesystem_error when a
// folder cannot be made or a file cannot be copied.
void prepare_user_folder(const Folder_layout& layout);
