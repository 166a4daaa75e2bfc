/*
 * Tests writing options into an XML document. Each case starts from a document text, writes one
 * option and compares the resulting tree with the expected outline, then reads the option back.
 */
#include "Application/Options_document.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// The root and its children as "Root{Child[attribute=value,...]...}", attributes sorted and
// comments as "#", so that documents compare independently of attribute order.
QString outline(const QDomDocument& document)
{
    // Only the root's direct children appear. Comments become "#", so their position among the
    // elements is still compared.
    const QDomElement root = document.documentElement();
    QString text = root.tagName() + "{";
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isComment())
        {
            text += "#";
            continue;
        }
        const QDomNamedNodeMap attributes = child.attributes();
        QStringList pairs;
        for (int index = 0; index < attributes.size(); ++index)
        {
            const QDomAttr attribute = attributes.item(index).toAttr();
            pairs << attribute.name() + "=" + attribute.value();
        }
        pairs.sort();
        text += child.toElement().tagName() + "[" + pairs.join(",") + "]";
    }
    return text + "}";
}

struct Writing_case
{
    const char* name;
    const char* before;
    Option option;
    const char* text;
    const char* after;
};

class Option_writing : public ::testing::TestWithParam<Writing_case>
{
};

TEST_P(Option_writing, sets_the_attribute_of_the_first_element_and_reads_it_back)
{
    const Writing_case& example = GetParam();
    QDomDocument document;
    // An empty text leaves the document without content, and write_option must then create a root.
    if (*example.before)
    {
        ASSERT_TRUE(document.setContent(QByteArray(example.before)));
    }
    write_option(document, example.option, example.text);
    EXPECT_EQ(outline(document), example.after);
    EXPECT_EQ(read_option(document, example.option), example.text);
}

// The cases show that write_option keeps whatever root already exists and changes one attribute on
// only the first element with the option's tag, leaving that element's other attributes in place.
// A missing element is appended after all existing children, comments included.
const Writing_case writing_cases[] = {
    {"empty_document_gets_a_root", "", Option::def_nation, "GER", "Options{DefNation[Value=GER]}"},
    {"value_replaced_under_any_root", "<Settings><Language Value=\"Russian\"/></Settings>", Option::language,
     "English", "Settings{Language[Value=English]}"},
    {"other_attributes_kept", "<Options><Update Host=\"h\" ProxyPassword=\"p\"/></Options>",
     Option::proxy_user, "ann", "Options{Update[Host=h,ProxyPassword=p,ProxyUser=ann]}"},
    {"only_the_first_element_of_a_tag", "<Options><DefNation Value=\"A\"/><DefNation Value=\"B\"/></Options>",
     Option::def_nation, "C", "Options{DefNation[Value=C]DefNation[Value=B]}"},
    {"missing_element_appended_last", "<Options><!-- note --><Language Value=\"en\"/></Options>",
     Option::proxy_port, "8080", "Options{#Language[Value=en]Update[ProxyPort=8080]}"},
};

std::string writing_name(const ::testing::TestParamInfo<Writing_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Documents, Option_writing, ::testing::ValuesIn(writing_cases), writing_name);

} // namespace
