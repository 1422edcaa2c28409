#include "findcommands.h"

#include "find/finddialog.h"
#include "find/searchstore.h"
#include "find/wordatcaret.h"
#include "session/readingsession.h"
#include "support/ansi.h"
#include "support/readererror.h"
#include "textmodel/linestore.h"
#include "textview/textview.h"
#include "ui/errorreport.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <climits>

FindCommands::FindCommands(const ReadingSession& session, TaskGate& gate, TextView* textView,
                           QWidget* window, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_gate(gate)
    , m_textView(textView)
    , m_window(window) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &FindCommands::saveOptions);
}

FindCommands::~FindCommands() {
    saveOptions();
}

SearchOptions& FindCommands::options() {
    if (!m_options)
        m_options = searchstore::loadOptions();
    return *m_options;
}

void FindCommands::saveOptions() {
    if (m_options)
        searchstore::saveOptions(*m_options);
}

// Cancelling the dialog keeps the new search text and scope.
void FindCommands::find() {
    if (!m_session.isBookOpened())
        return;
    SearchOptions& options = this->options();
    const TextPosition caret = m_textView->caretPosition();
    const std::string_view line =
        m_textView->lineCount() > 0 ? m_textView->lineStore().line(caret.line) : std::string_view();
    options.text = ansi::decode(wordAtCaret(line, caret.column));
    options.scope = m_textView->hasSelection() && m_textView->caretInSelection()
                        ? SearchScope::SelectedText
                        : SearchScope::Global;

    FindDialog dialog(options, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.writeOptions(options);
    options.firstSearch = true;
    search();
}

void FindCommands::searchAgain() {
    SearchOptions& options = this->options();
    if (!m_textView->hasSelection())
        options.scope = SearchScope::Global;
    if (options.firstSearch)
        return;
    search();
}

// The text is searched on a worker thread, which keeps its own reference to it, while this one
// goes on painting the window and running its timers.
void FindCommands::search() {
    if (!scopeIsValid())
        return;
    const TextPosition origin = startSearch();
    m_gate.start<SearchResult>(
        [text = m_textView->text(), options = options(), within = searchScope(), origin] {
            return searchText(*text, options, within, origin);
        },
        [this](TaskOutcome<SearchResult> outcome) { finishSearch(std::move(outcome)); });
}

void FindCommands::finishSearch(TaskOutcome<SearchResult> outcome) {
    runHandler([&] { reportResult(outcome.get()); });
    emit searchFinished();
}

// A search in the selected text needs a selection, and the first one from the cursor needs the
// caret inside it. Only the first search after the dialog tells what is wrong.
bool FindCommands::scopeIsValid() {
    const SearchOptions& options = this->options();
    if (options.scope != SearchScope::SelectedText)
        return true;
    if (!m_textView->hasSelection()) {
        if (options.firstSearch)
            throw ReaderError(QStringLiteral("Tried to search marked block but it is invalid"));
        return false;
    }
    if (options.origin == SearchOrigin::FromCursor && options.firstSearch &&
        !m_textView->caretInSelection())
        throw ReaderError(
            QStringLiteral("Tried to search marked block from cursor but cursor is outside block"));
    return true;
}

// Where the search starts. The first search after the dialog may start at the start (or the end)
// of its scope; the scope itself keeps the search inside the selection. A text to scan ends the
// first search.
TextPosition FindCommands::startSearch() {
    SearchOptions& options = this->options();
    TextPosition origin = m_textView->caretPosition();
    if (m_textView->lineCount() == 0)
        return origin;
    if (options.firstSearch && options.origin == SearchOrigin::EntireScope)
        origin = options.direction == SearchDirection::Forward ? TextPosition{0, 0}
                                                               : TextPosition{INT_MAX, INT_MAX};
    options.firstSearch = false;
    return origin;
}

std::optional<TextSelection> FindCommands::searchScope() {
    if (options().scope == SearchScope::SelectedText)
        return m_textView->selection();
    return std::nullopt;
}

void FindCommands::reportResult(const SearchResult& result) {
    const SearchOptions& options = this->options();
    const bool forward = options.direction == SearchDirection::Forward;
    if (!result.error.isEmpty()) {
        showInformation(result.error);
    } else if (result.match) {
        const FoundMark& match = *result.match;
        m_textView->showFoundMark(match,
                                  {match.line, forward ? match.endColumn : match.startColumn});
    } else {
        showInformation(QStringLiteral("Search string '%1' not found").arg(options.text));
    }
}

void FindCommands::copySelection() {
    m_textView->copy();
}
