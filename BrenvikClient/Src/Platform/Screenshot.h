#pragma once

#include <boost/filesystem/path.hpp>

#include <functional>
#include <string>

class QImage;

namespace Platform
{

// The stem of the file name of screenshot number n ("00" for 0, "100" for 100).
using Screenshot_stem = std::function<std::wstring(int n)>;

// Puts an image of the active window on the clipboard, as the system's Alt+Print Screen would.
// Nothing when no window is active.
void copy_active_window_to_clipboard();

// The first free name of stem(0) + ".png", stem(1) + ".png", ... in folder.
boost::filesystem::path next_screenshot_path(const boost::filesystem::path& folder,
                                             const Screenshot_stem& stem);

// Creates the folder (with its parents) and saves image as the next numbered PNG, with a
// preview 512 pixels wide ("<stem>_preview.png", height scaled by integer division, aspect
// ratio ignored) beside it. A null image saves nothing. Returns the path of the saved image, or
// an empty path when nothing was saved. Throws boost::filesystem::filesystem_error when the
// folder cannot be made or a file cannot be written.
boost::filesystem::path save_screenshot(const boost::filesystem::path& folder, const Screenshot_stem& stem,
                                        const QImage& image);

} // namespace Platform
