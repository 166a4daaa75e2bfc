#pragma once

#include <boost/filesystem/path.hpp>

class QImage;

namespace Platform
{

// Puts an image of the active window on the clipboard, as the system's Alt+Print Screen would.
// Nothing when no window is active.
void copy_active_window_to_clipboard();

// The first free name of "00.png", "01.png", ... "99.png", "100.png", ... in folder.
boost::filesystem::path next_screenshot_path(const boost::filesystem::path& folder);

// Creates the folder (with its parents) and saves image as the next numbered PNG, with a
// preview 512 pixels wide ("NN_preview.png", height scaled by integer division, aspect ratio
// ignored) beside it. A null image saves nothing. Returns the path of the saved image, or an
// empty path when nothing was saved. Throws boost::filesystem::filesystem_error when the
// folder cannot be made or a file cannot be written.
boost::filesystem::path save_screenshot(const boost::filesystem::path& folder, const QImage& image);

} // namespace Platform
