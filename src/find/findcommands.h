#pragma once

#include "search/searchoptions.h"
#include "search/textsearch.h"
#include "session/taskgate.h"

#include <QObject>
#include <optional>

class ReadingSession;
class TextView;
class QWidget;

// The commands on the text of the open book: Find, Search again and Copy. A search is a task:
// it reads the text it was started on, and its result is shown when it ends. The search options
// are one record for the run: read from the user's search store on the first Find or Search
// again, written back when the application quits (or, should it never get there, when this
// object goes).
class FindCommands : public QObject {
    Q_OBJECT
public:
    FindCommands(const ReadingSession& session, TaskGate& gate, TextView* textView, QWidget* window,
                 QObject* parent = nullptr);
    ~FindCommands() override;

    // Offers the word at the caret in the "Find Text" dialog and, when it is confirmed, searches
    // once. Does nothing before a book has been opened.
    void find();
    // Repeats the last search from the caret, unless the last confirmed Find has not searched
    // yet.
    void searchAgain();
    // Copies the view's selection to the clipboard (TextView::copy).
    void copySelection();

    // Writes the options back to the user's store, when this run has used them.
    void saveOptions();

signals:
    // A search has ended and its result has been shown.
    void searchFinished();

private:
    SearchOptions& options();
    void search();
    bool scopeIsValid();
    TextPosition startSearch();
    std::optional<TextSelection> searchScope();
    void finishSearch(TaskOutcome<SearchResult> outcome);
    void reportResult(const SearchResult& result);

    const ReadingSession& m_session;
    TaskGate& m_gate;
    TextView* m_textView;
    QWidget* m_window;
    std::optional<SearchOptions> m_options;
};
