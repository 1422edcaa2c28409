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

#include <QClipboard>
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
    options.inReplace = false;
    options.showNotFound = true;
    search();
}

// A replace, which is all Search again would do while inReplace is set, changes nothing on the
// read-only text.
void FindCommands::searchAgain() {
    SearchOptions& options = this->options();
    options.showNotFound = true;
    if (!m_textView->hasSelection())
        options.scope = SearchScope::Global;
    if (options.firstSearch || options.inReplace)
        return;
    search();
}

void FindCommands::search() {
    SearchOptions& options = this->options();
    const std::optional<TextSelection> selection = m_textView->selection();
    const bool inSelection = options.scope == SearchScope::SelectedText;
    if (inSelection && !selection) {
        if (options.firstSearch)
            throw ReaderError(QStringLiteral("Tried to search marked block but it is invalid"));
        return;
    }
    if (inSelection && options.origin == SearchOrigin::FromCursor && options.firstSearch &&
        !m_textView->caretInSelection())
        throw ReaderError(
            QStringLiteral("Tried to search marked block from cursor but cursor is outside block"));

    // The first search after the dialog may start at the start (or the end) of its scope; the
    // scope itself keeps the search inside the selection.
    const bool forward = options.direction == SearchDirection::Forward;
    TextPosition origin = m_textView->caretPosition();
    if (m_textView->lineCount() > 0) {
        if (options.firstSearch && options.origin == SearchOrigin::EntireScope)
            origin = forward ? TextPosition{0, 0} : TextPosition{INT_MAX, INT_MAX};
        options.firstSearch = false;
    }

    m_searching = true;
    const auto finished = qScopeGuard([this] {
        m_searching = false;
        emit searchFinished();
    });
    showResult(searchWhilePainting(options, inSelection ? selection : std::nullopt, origin));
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

void FindCommands::showResult(const SearchResult& result) {
    const SearchOptions& options = this->options();
    const bool forward = options.direction == SearchDirection::Forward;
    if (!result.error.isEmpty()) {
        showInformation(result.error);
    } else if (result.match) {
        const FoundMark& match = *result.match;
        m_textView->showFoundMark(match,
                                  {match.line, forward ? match.endColumn : match.startColumn});
    } else if (options.showNotFound) {
        showInformation(QStringLiteral("Search string '%1' not found").arg(options.text));
    }
}

void FindCommands::copySelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_textView->hasSelection()) {
        clipboard->clear();
        return;
    }
    QByteArray text = m_textView->selectedText();
    // A line break at the very end: at most two characters, each CR or LF.
    for (int i = 0; i < 2 && (text.endsWith('\r') || text.endsWith('\n')); ++i)
        text.chop(1);
    clipboard->setText(ansi::decode({text.constData(), static_cast<std::size_t>(text.size())}));
}
