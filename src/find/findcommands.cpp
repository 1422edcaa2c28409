#include "findcommands.h"

#include "find/finddialog.h"
#include "find/searchstore.h"
#include "find/wordatcaret.h"
#include "support/ansi.h"
#include "support/readererror.h"
#include "support/readerstate.h"
#include "textmodel/linestore.h"
#include "textview/textview.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>
#include <climits>
#include <memory>

namespace {

// The hourglass while a search runs, unless it is showing already.
class WaitCursor {
public:
    WaitCursor()
        : m_shown(!isShowing()) {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    static bool isShowing() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }
    bool m_shown;
};

} // namespace

FindCommands::FindCommands(const ReaderState& state, TextView* textView, QWidget* window,
                           QObject* parent)
    : QObject(parent)
    , m_state(state)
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
    if (!m_state.bookOpened)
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

void FindCommands::search() {
    if (!scopeIsValid())
        return;
    const TextPosition origin = startSearch();
    m_searching = true;
    const auto finished = qScopeGuard([this] {
        m_searching = false;
        emit searchFinished();
    });
    reportResult(searchWhilePainting(options(), searchScope(), origin));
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

// The text is searched on a worker thread while this one goes on painting the window and running
// its timers; user input waits in the queue until the search ends, as it would while a search
// held this thread.
SearchResult FindCommands::searchWhilePainting(const SearchOptions& options,
                                               const std::optional<TextSelection>& within,
                                               TextPosition origin) {
    const WaitCursor wait;
    SearchResult result;
    const LineStore& store = m_textView->lineStore();
    const std::unique_ptr<QThread> worker(
        QThread::create([&result, &store, options, within, origin] {
            result = searchText(store, options, within, origin);
        }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return result;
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
