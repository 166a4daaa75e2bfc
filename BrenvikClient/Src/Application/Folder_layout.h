#pragma once

#include <boost/filesystem/path.hpp>

// Where the program's files are. The developer layout applies when the program runs from a
// build folder named exactly "Debug", "Release" or "Profile".
struct Folder_layout
{
    bool developer_layout = false;
    boost::filesystem::path data_dir;         // photos and flags
    boost::filesystem::path user_dir;         // options, nation codes (and the database when installed)
    boost::filesystem::path localization_dir; // translation files
    boost::filesystem::path charts_dir;       // saved charts
    boost::filesystem::path database_path;    // the results database
    boost::filesystem::path options_path;     // "Options.xml"
};

// The layout for a program in exe_dir (the folder of the executable, without a trailing
// separator) whose user's data folder is user_data_dir (the installed layout's user folder is
// user_data_dir / "Brenvik"). Pure computation: nothing is read or created.
Folder_layout make_folder_layout(const boost::filesystem::path& exe_dir,
                                 const boost::filesystem::path& user_data_dir);

// The folder of the running executable.
boost::filesystem::path program_dir();

// The user's data folder: XDG_DATA_HOME when it holds an absolute path, else ".local/share" in
// the home folder (HOME when it is absolute, else the user's entry in the password database).
// The bytes are taken as they stand, so a name that is not valid UTF-8 still names its folder.
// Throws std::runtime_error when the system names none.
boost::filesystem::path user_data_dir();
