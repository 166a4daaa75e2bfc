#include "Settings_fixture.h"

#include "Application/Proxy_password.h"

#include <QDomDocument>
#include <QDomElement>

namespace
{

const QString key = QStringLiteral("Brenvik/Update/ProxyPassword");
const std::string legacy_file =
    "<Options><Update Host=\"h\" ProxyUser=\"ann\" ProxyPassword=\"s3cret\"/></Options>";

class Proxy_password : public Settings_fixture
{
protected:
    bool file_has_legacy_attribute() const
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(QByteArray::fromStdString(read_file(options_path))));
        return document.documentElement().firstChildElement("Update").hasAttribute("ProxyPassword");
    }
};

TEST_F(Proxy_password, start_up_does_not_touch_the_store)
{
    write_options(legacy_file);
    const auto settings = make_settings();
    EXPECT_EQ(store->operations(), 0);
}

TEST_F(Proxy_password, a_legacy_attribute_is_the_password_and_moves_into_the_store_at_save)
{
    write_options(legacy_file);
    const auto settings = make_settings();
    EXPECT_EQ(settings->proxy_password(), "s3cret");
    EXPECT_TRUE(file_has_legacy_attribute());

    settings->save();
    EXPECT_FALSE(file_has_legacy_attribute());
    EXPECT_EQ(store->secrets().at(key), "s3cret");
    EXPECT_EQ(settings->proxy_password(), "s3cret");
    EXPECT_EQ(settings->proxy_user(), "ann");
}

TEST_F(Proxy_password, the_stored_password_wins_over_a_legacy_attribute_which_save_drops)
{
    write_options(legacy_file);
    auto settings = make_settings();
    store->store(key, "label", "newer");
    EXPECT_EQ(settings->proxy_password(), "newer");
    settings->save();
    EXPECT_EQ(store->secrets().at(key), "newer");
    EXPECT_FALSE(file_has_legacy_attribute());
}

TEST_F(Proxy_password, an_unreachable_store_keeps_the_legacy_attribute_and_warns)
{
    write_options(legacy_file);
    const auto settings = make_settings();
    store->set_reachable(false);
    EXPECT_EQ(settings->proxy_password(), "s3cret");
    settings->save();
    EXPECT_TRUE(file_has_legacy_attribute());
    EXPECT_FALSE(warnings().isEmpty());
}

TEST_F(Proxy_password, an_unreachable_store_is_reported_once_a_run)
{
    const auto settings = make_settings();
    store->set_reachable(false);
    EXPECT_EQ(settings->proxy_password(), "");
    for (const char* password : {"first", "second", "third"})
    {
        settings->set_proxy_password(password);
        settings->save();
    }
    EXPECT_EQ(settings->proxy_password(), "third");
    EXPECT_EQ(warnings().size(), 1) << warnings().join('\n').toStdString();
}

TEST_F(Proxy_password, a_password_reaches_the_store_only_once_the_file_is_written)
{
    const auto settings = make_settings();
    settings->set_proxy_password("pw");
    boost::filesystem::remove_all(user_dir);
    EXPECT_THROW(settings->save(), boost::filesystem::filesystem_error);
    EXPECT_EQ(store->operations(), 0);
    boost::filesystem::create_directories(user_dir);
    settings->save();
    EXPECT_EQ(store->secrets().at(key), "pw");
}

TEST_F(Proxy_password, a_new_password_never_reaches_the_file)
{
    const auto settings = make_settings();
    store->set_reachable(false);
    settings->set_proxy_password("top-secret");
    settings->save();
    EXPECT_EQ(settings->proxy_password(), "top-secret");
    EXPECT_EQ(read_file(options_path).find("top-secret"), std::string::npos);
    EXPECT_FALSE(warnings().isEmpty());

    store->set_reachable(true);
    settings->save();
    EXPECT_EQ(store->secrets().at(key), "top-secret");
}

TEST_F(Proxy_password, the_setter_reaches_the_store_only_at_save)
{
    const auto settings = make_settings();
    settings->set_proxy_password("pw");
    EXPECT_EQ(settings->proxy_password(), "pw");
    EXPECT_EQ(store->operations(), 0);
    settings->save();
    EXPECT_EQ(store->secrets().at(key), "pw");
}

TEST_F(Proxy_password, an_empty_password_removes_the_stored_one)
{
    const auto settings = make_settings();
    store->store(key, "label", "old");
    settings->set_proxy_password("");
    settings->save();
    EXPECT_EQ(store->secrets().count(key), 0u);
    EXPECT_EQ(settings->proxy_password(), "");
}

TEST_F(Proxy_password, without_store_entry_or_attribute_the_password_is_empty)
{
    const auto settings = make_settings();
    EXPECT_EQ(settings->proxy_password(), "");
    store->set_reachable(false);
    EXPECT_EQ(make_settings()->proxy_password(), "");
}

struct Saving_case
{
    const char* name;
    const char* legacy; // the legacy attribute, or null for none
    const char* stored; // the store's password before, or null for none
    bool reachable;
    const char* set;          // the value set before save(), or null for none
    const char* stored_after; // the store's password after save(), or null for none
    bool attribute_kept;
    const char* value_after;
};

class Proxy_password_saving : public Settings_fixture, public ::testing::WithParamInterface<Saving_case>
{
};

TEST_P(Proxy_password_saving, moves_the_password_into_the_store_before_dropping_the_attribute)
{
    const Saving_case& example = GetParam();
    QDomDocument document;
    QDomElement update = document.createElement("Update");
    update.setAttribute("Host", "h");
    if (example.legacy)
        update.setAttribute("ProxyPassword", example.legacy);

    auto owned = std::make_unique<Platform::Memory_credential_store>();
    Platform::Memory_credential_store& store = *owned;
    if (example.stored)
        store.store(key, "label", example.stored);
    ::Proxy_password password(std::move(owned)); // the class, not the fixture above
    password.read_legacy(update);
    store.set_reachable(example.reachable);
    if (example.set)
        password.set(example.set);
    password.save(update);

    const auto entry = store.secrets().find(key);
    EXPECT_EQ(entry == store.secrets().end() ? "(none)" : entry->second,
              example.stored_after ? example.stored_after : "(none)");
    EXPECT_EQ(update.hasAttribute("ProxyPassword"), example.attribute_kept);
    EXPECT_EQ(update.attribute("Host"), "h");
    EXPECT_EQ(password.value(), example.value_after);
    EXPECT_EQ(warnings().isEmpty(), example.reachable);
}

const Saving_case saving_cases[] = {
    {"legacy_moves_into_an_empty_store", "s3cret", nullptr, true, nullptr, "s3cret", false, "s3cret"},
    {"stored_wins_over_legacy", "old", "newer", true, nullptr, "newer", false, "newer"},
    {"empty_legacy_is_dropped", "", nullptr, true, nullptr, nullptr, false, ""},
    {"set_replaces_stored_and_legacy", "old", "newer", true, "mine", "mine", false, "mine"},
    {"empty_set_removes_the_stored", nullptr, "newer", true, "", nullptr, false, ""},
    {"nothing_to_save_keeps_the_stored", nullptr, "newer", true, nullptr, "newer", false, "newer"},
    {"unreachable_keeps_the_legacy", "old", "newer", false, nullptr, "newer", true, "old"},
    {"unreachable_keeps_a_set_value_for_the_run", nullptr, nullptr, false, "mine", nullptr, false, "mine"},
};

std::string saving_name(const ::testing::TestParamInfo<Saving_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Stores, Proxy_password_saving, ::testing::ValuesIn(saving_cases), saving_name);

} // namespace
