// The options file as start-up reads it: Settings on a user folder whose "Options.xml" holds the
// input. Whatever the input, the file the settings then save must read back to the same values
// without being set aside.
#include "Fuzz_support.h"

#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <boost/filesystem/operations.hpp>

#include <memory>

namespace fs = boost::filesystem;

namespace
{

// Each call builds new Settings that read the user folder under data_home afresh, with a program
// folder in scratch and a Memory_credential_store.
std::unique_ptr<Settings> read_settings(const fs::path& data_home)
{
    return std::make_unique<Settings>(Fuzz::scratch_folder() / "program", data_home,
                                      std::make_unique<Platform::Memory_credential_store>());
}

// Counts set-aside copies: rfind with position 0 is a prefix test, so "Options.xml.bad2" counts
// and "Options.xml" does not.
int kept_files(const fs::path& user_dir)
{
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(user_dir))
        count += entry.path().filename().string().rfind("Options.xml.bad", 0) == 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::silence_qt_messages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path data_home = Fuzz::scratch_folder() / "data";
    const fs::path user_dir = data_home / "Brenvik";
    Fuzz::empty_folder(user_dir);
    Fuzz::write_file(user_dir / "Options.xml", data, size);

    const std::unique_ptr<Settings> settings = read_settings(data_home);
    // Passes the port read from the input back through its setter before saving; the reread below
    // must match the values held here.
    settings->set_proxy_port(settings->proxy_port);
    settings->save();
    const int kept = kept_files(user_dir);
    // Reading a bad input may set one copy aside, but saving must not add another.
    FUZZ_CHECK(kept <= 1);

    const std::unique_ptr<Settings> reread = read_settings(data_home);
    // Reading the file that was just saved must set nothing aside, so the count stays as it was
    // after the save.
    FUZZ_CHECK(kept_files(user_dir) == kept);
    // Each value the reread settings hold must equal what the settings read from the input held
    // when they saved.
    FUZZ_CHECK(reread->language() == settings->language());
    FUZZ_CHECK(reread->first_day_of_week == settings->first_day_of_week);
    FUZZ_CHECK(reread->def_nation() == settings->def_nation());
    FUZZ_CHECK(reread->translate_athlete_names == settings->translate_athlete_names);
    FUZZ_CHECK(reread->host() == settings->host());
    FUZZ_CHECK(reread->proxy_type == settings->proxy_type);
    FUZZ_CHECK(reread->proxy_host() == settings->proxy_host());
    FUZZ_CHECK(reread->proxy_port == settings->proxy_port);
    FUZZ_CHECK(reread->proxy_user() == settings->proxy_user());
    return 0;
}
