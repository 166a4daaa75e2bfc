/*
 * Keeps a browser-style back and forward list of owned result pages. It uses a std::list together
 * with a current iterator, which equals end() exactly when the list is empty.
 */
#include "View/Form/Form_main/Page_history.h"

#include <QWidget>

#include <iterator>

Page_history::~Page_history()
{
    clear();
}

void Page_history::push_page(std::unique_ptr<QWidget> page)
{
    // Drops the forward part first. With pages A B C and current at A, pushing D deletes B and C,
    // which leaves A D with D current.
    if (current != pages.end())
        delete_from(std::next(current));
    pages.push_back(std::move(page));
    current = std::prev(pages.end());
}

void Page_history::clear()
{
    delete_from(pages.begin());
    current = pages.end();
}

QWidget* Page_history::current_page() const
{
    return current == pages.end() ? nullptr : current->get();
}

bool Page_history::can_back() const
{
    // On an empty list, begin(), end() and current all coincide, so this is false.
    return current != pages.begin();
}

bool Page_history::can_forward() const
{
    return current != pages.end() && std::next(current) != pages.end();
}

QWidget* Page_history::back()
{
    if (!can_back())
        return nullptr;
    --current;
    return current->get();
}

QWidget* Page_history::forward()
{
    if (!can_forward())
        return nullptr;
    ++current;
    return current->get();
}

void Page_history::delete_from(std::list<std::unique_ptr<QWidget>>::iterator first)
{
    // Each page goes before the next one is deleted, in list order.
    for (auto page = first; page != pages.end(); ++page)
        page->reset();
    pages.erase(first, pages.end());
}
