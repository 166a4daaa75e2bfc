#include "View/Form/Form_main/Page_history.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

enum class Operation
{
    none,
    push,
    clear
};

struct History_case
{
    const char* name;
    int pages;           // pages pushed first, named A, B, C, ...
    int backs;           // then steps back
    Operation operation; // then pushes page "D", clears or does nothing
    std::vector<std::string> deleted;
    std::vector<std::string> remaining; // in history order, as seen by stepping back from the current page
    const char* current;                // null: the history is empty
    bool can_back;
    bool can_forward;
};

void PrintTo(const History_case& c, std::ostream* os)
{
    *os << c.name;
}

class Page_history_cases : public ::testing::TestWithParam<History_case>
{
protected:
    std::unique_ptr<QWidget> page(const std::string& name)
    {
        auto widget = std::make_unique<QWidget>();
        widget->setObjectName(QString::fromStdString(name));
        QObject::connect(widget.get(), &QObject::destroyed, [this, name] { deleted.push_back(name); });
        return widget;
    }

    static std::string name_of(const QWidget* page) { return page ? page->objectName().toStdString() : ""; }

    std::vector<std::string> deleted;
};

TEST_P(Page_history_cases, keeps_pages_and_deletes_in_order)
{
    const History_case& c = GetParam();
    Page_history history;
    for (int index = 0; index < c.pages; ++index)
        history.push_page(page(std::string(1, static_cast<char>('A' + index))));
    for (int step = 0; step < c.backs; ++step)
        ASSERT_NE(history.back(), nullptr);
    if (c.operation == Operation::push)
        history.push_page(page("D"));
    else if (c.operation == Operation::clear)
        history.clear();

    EXPECT_EQ(deleted, c.deleted);
    EXPECT_EQ(name_of(history.current_page()), c.current ? c.current : "");
    EXPECT_EQ(history.can_back(), c.can_back);
    EXPECT_EQ(history.can_forward(), c.can_forward);
    ASSERT_EQ(history.size(), static_cast<int>(c.remaining.size()));

    // Walk the whole history: to its start, then forward to its end.
    while (history.back())
    {
    }
    std::vector<std::string> walked;
    if (history.current_page())
        walked.push_back(name_of(history.current_page()));
    while (QWidget* next = history.forward())
        walked.push_back(name_of(next));
    EXPECT_EQ(walked, c.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Page_history_cases,
    ::testing::Values(
        History_case{"EmptyHistory", 0, 0, Operation::none, {}, {}, nullptr, false, false},
        History_case{"PushOntoEmpty", 0, 0, Operation::push, {}, {"D"}, "D", false, false},
        History_case{"PushAtTheEnd", 3, 0, Operation::push, {}, {"A", "B", "C", "D"}, "D", true, false},
        History_case{"PushOnTheFirstDeletesTheLaterInOrder",
                     3,
                     2,
                     Operation::push,
                     {"B", "C"},
                     {"A", "D"},
                     "D",
                     true,
                     false},
        History_case{"PushInTheMiddle", 3, 1, Operation::push, {"C"}, {"A", "B", "D"}, "D", true, false},
        History_case{"BackOnceCanGoForward", 3, 1, Operation::none, {}, {"A", "B", "C"}, "B", true, true},
        History_case{"OnTheFirstPage", 3, 2, Operation::none, {}, {"A", "B", "C"}, "A", false, true},
        History_case{
            "ClearDeletesFirstToLast", 3, 1, Operation::clear, {"A", "B", "C"}, {}, nullptr, false, false},
        History_case{"ClearEmpty", 0, 0, Operation::clear, {}, {}, nullptr, false, false}),
    [](const ::testing::TestParamInfo<History_case>& info) { return std::string(info.param.name); });

TEST(Page_history, back_and_forward_stop_at_the_ends)
{
    Page_history history;
    EXPECT_EQ(history.back(), nullptr);
    EXPECT_EQ(history.forward(), nullptr);
    history.push_page(std::make_unique<QWidget>());
    QWidget* only = history.current_page();
    EXPECT_EQ(history.back(), nullptr);
    EXPECT_EQ(history.forward(), nullptr);
    EXPECT_EQ(history.current_page(), only);
}

TEST(Page_history, deletes_its_pages_when_it_goes)
{
    std::vector<int> deleted;
    {
        Page_history history;
        for (int index = 0; index < 2; ++index)
        {
            auto page = std::make_unique<QWidget>();
            QObject::connect(page.get(), &QObject::destroyed,
                             [&deleted, index] { deleted.push_back(index); });
            history.push_page(std::move(page));
        }
    }
    EXPECT_EQ(deleted, (std::vector<int>{0, 1}));
}

} // namespace
