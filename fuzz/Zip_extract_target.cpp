// An update package's archive as the installer extracts it. Whatever the archive holds, nothing
// is written outside the package folder, no link is made, and no more than the limits allow.
#include "Fuzz_support.h"

#include "Update/Update_error.h"
#include "Update/Zip_extractor.h"

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace fs = boost::filesystem;

namespace
{

Update::Extract_limits limits()
{
    Update::Extract_limits limits;
    limits.max_entries = 64;
    limits.max_entry_size = 1024 * 1024;
    limits.max_total_size = 4 * 1024 * 1024;
    return limits;
}

std::string read(const fs::path& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Everything below the scratch folder lies in the package folder, is the archive, the canary or
// one of their folders; nothing is a link; the files hold no more than the limits allow.
void check_scratch_folder(const fs::path& scratch)
{
    std::uintmax_t total = 0;
    for (fs::recursive_directory_iterator entry(scratch), end; entry != end; ++entry)
    {
        const fs::path path = entry->path();
        const fs::file_status status = entry->symlink_status();
        FUZZ_CHECK(!fs::is_symlink(status));
        const std::string relative = path.lexically_relative(scratch).generic_string();
        const bool known = relative == "work" || relative == "work/package.zip" || relative == "outside" ||
                           relative == "outside/canary.txt" || relative.rfind("work/package", 0) == 0;
        FUZZ_CHECK(known);
        if (relative.rfind("work/package/", 0) == 0 && fs::is_regular_file(status))
        {
            FUZZ_CHECK(fs::file_size(path) <= limits().max_entry_size);
            total += fs::file_size(path);
        }
    }
    FUZZ_CHECK(total <= limits().max_total_size);
    FUZZ_CHECK(read(scratch / "outside" / "canary.txt") == "canary");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path scratch = Fuzz::scratch_folder();
    const fs::path package = scratch / "work" / "package";
    Fuzz::empty_folder(package);
    if (!fs::exists(scratch / "outside" / "canary.txt"))
    {
        const std::uint8_t canary[] = {'c', 'a', 'n', 'a', 'r', 'y'};
        Fuzz::write_file(scratch / "outside" / "canary.txt", canary, sizeof canary);
    }
    Fuzz::write_file(scratch / "work" / "package.zip", data, size);
    try
    {
        Update::extract_zip_archive(scratch / "work" / "package.zip", package, limits());
    }
    catch (const Update::Update_error&)
    {
    }
    catch (const fs::filesystem_error&)
    {
    }
    check_scratch_folder(scratch);
    return 0;
}
