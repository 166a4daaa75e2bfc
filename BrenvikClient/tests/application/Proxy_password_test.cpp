#include "Settings_fixture.h"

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

} // namespace
