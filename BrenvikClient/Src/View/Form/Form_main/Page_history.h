#pragma once

#include <list>
#include <memory>

class QWidget;

// The main window's back and forward list of result pages, as in a web browser: it owns every
// page and has a current position; a new page goes after the current one, and the pages that
// stood after it are deleted first. The main window's stack only shows the pages (a deleted page
// leaves the stack by itself). GUI thread only.
class Page_history
{
public:
    Page_history() = default;
    // Deletes every page, first to last.
    ~Page_history();
    Page_history(const Page_history&) = delete;
    Page_history& operator=(const Page_history&) = delete;

    // Deletes the pages after the current one, in list order, then appends page and makes it
    // current. page must not be null.
    void push_page(std::unique_ptr<QWidget> page);

    // Deletes every page, first to last; the history is empty afterwards.
    void clear();

    // The page at the current position; null when the history is empty.
    QWidget* current_page() const;

    // True when a page comes before the current one; false on an empty history.
    bool can_back() const;
    // True when a page follows the current one; false on an empty history.
    bool can_forward() const;

    // Moves one page back or forward and returns the new current page; null, without moving,
    // when there is no such page.
    QWidget* back();
    QWidget* forward();

    int size() const { return static_cast<int>(pages.size()); }

private:
    void delete_from(std::list<std::unique_ptr<QWidget>>::iterator first);

    std::list<std::unique_ptr<QWidget>> pages;
    // The current page; pages.end() exactly when pages is empty.
    std::list<std::unique_ptr<QWidget>>::iterator current = pages.end();
};
