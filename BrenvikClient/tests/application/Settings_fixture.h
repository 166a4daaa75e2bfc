/*
 * Gives each settings test a fresh temporary tree with a program folder beside a data home. The
 * data home's "Brenvik" folder holds the options file, and the fixture collects Qt warnings while
 * the test runs. SetUp builds the paths, creates the folders and installs a handler that appends
 * warnings to a static list; TearDown puts the earlier handler back. make_settings gives a new
 * in-memory credential store to a Settings built on those folders and keeps a raw pointer to the
 * store, so tests can look at what the settings put there.
 */
#pragma once

#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A program folder and a user data folder (with its "Brenvik" folder) in a fresh temporary
// folder, an in-memory credential store, and the warnings logged meanwhile.
class Settings_fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = temporary.path();
        exe_dir = root / "program";
        data_home = root / "data";
        user_dir = data_home / "Brenvik";
        options_path = user_dir / "Options.xml";
        boost::filesystem::create_directories(exe_dir);
        boost::filesystem::create_directories(user_dir);
        // The list is static and outlives each test, so warnings from an earlier test would still
        // be in it unless it is cleared here.
        warnings().clear();
        // The handler that was installed is kept so TearDown can restore it; otherwise later tests
        // would go on writing into this list.
        previous_handler = qInstallMessageHandler(&Settings_fixture::collect);
    }

    void TearDown() override { qInstallMessageHandler(previous_handler); }

    std::unique_ptr<Settings> make_settings()
    {
        auto owned = std::make_unique<Platform::Memory_credential_store>();
        // Settings takes ownership, so store is valid only while that Settings lives, and each
        // further call points it at the newer store.
        store = owned.get();
        return std::make_unique<Settings>(exe_dir, data_home, std::move(owned));
    }

    void write_options(const std::string& bytes) { write_file(options_path, bytes); }

    static void write_file(const boost::filesystem::path& path, const std::string& bytes)
    {
        // Binary mode writes the bytes unchanged, so a test can place exact, even malformed,
        // content. The temporary stream closes at the end of the statement, which flushes the file
        // before the next step.
        boost::filesystem::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string read_file(const boost::filesystem::path& path)
    {
        std::string bytes;
        boost::filesystem::load_string_file(path, bytes);
        return bytes;
    }

    static QStringList& warnings()
    {
        // A function-local static, because collect is a plain function pointer that cannot reach
        // the fixture object.
        static QStringList list;
        return list;
    }

    const Brenvik::Testing::Temporary_folder temporary;
    boost::filesystem::path root, exe_dir, data_home, user_dir, options_path;
    Platform::Memory_credential_store* store = nullptr; // owned by the settings made last

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Only warnings are kept; other messages are dropped and are not passed on to the earlier
        // handler.
        if (type == QtWarningMsg)
            warnings().append(message);
    }

    QtMessageHandler previous_handler = nullptr;
};
