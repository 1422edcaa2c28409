/*
 * Runs a virtual X server and a window manager as child processes, then asks that server about
 * windows over connections separate from Qt's. Start-up has a fixed order: the server reports its
 * display number through a pipe, the number goes into DISPLAY, and the window manager spawned next
 * inherits it. The outcome is kept in one failure text, empty after a successful start, which
 * tests read to decide whether to skip. Each query opens its own connection through the same
 * DISPLAY and returns an empty result when the server gives no usable answer.
 */
#include "windowmanagersession.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Starts non-empty, so a test that never makes a session counts as having no window manager.
QString g_failure = QStringLiteral("The window manager session has not started.");

constexpr int kStartTimeoutMs = 20000;

// Runs a program with its output thrown away; `keptFd` stays open in it. The program ends with
// this process, however this process ends.
pid_t spawn(const QStringList& arguments, int keptFd = -1) {
    // These byte arrays own the text that argv points into, so they have to live until execvp.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The setting survives execvp, so the signal also reaches the program that replaces this
        // child.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // Clears close-on-exec in the child's copy of the descriptor alone; the parent's keeps the
        // flag, so programs spawned later do not inherit it.
        if (keptFd >= 0)
            fcntl(keptFd, F_SETFD, 0);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    return pid;
}

// Waits for the process after the signal, which also reaps it. Zero then marks it as gone, so a
// second call does nothing. The check also keeps a failed fork's -1 away from kill, where it would
// address far more than one process.
void end(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

// The display number the server writes once it accepts clients.
QByteArray readDisplayNumber(int fd) {
    QByteArray number;
    pollfd readable{fd, POLLIN, 0};
    char c = 0;
    // The timeout starts afresh for each byte. Only the newline proves the number complete: "12"
    // followed by a closed pipe gives an empty result.
    while (poll(&readable, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        number.append(c);
    return c == '\n' ? number : QByteArray();
}

struct ConnectionDeleter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

Connection connectToDisplay() {
    // xcb_connect returns an object even when it fails, and that object needs disconnecting too,
    // which the unique_ptr does on either return. The null name makes it read DISPLAY.
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    return connection;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Reads the property without deleting it, whatever its type. The length counts 32-bit units, so at
// most 4096 bytes come back. A property the window lacks still gives a reply, with format 0, which
// the callers' format checks turn down.
PropertyReply property(xcb_connection_t* connection, xcb_window_t window, const char* name) {
    return PropertyReply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atomNamed(connection, name),
                                                XCB_ATOM_ANY, 0, 1024),
                               nullptr),
        &std::free);
}

// Openbox runs its start-up command once it manages windows.
bool waitForFile(const QString& path) {
    for (int waited = 0; waited < kStartTimeoutMs; waited += 20) {
        if (QFileInfo::exists(path))
            return true;
        usleep(20000);
    }
    return false;
}

} // namespace

WindowManagerSession::WindowManagerSession() {
    // Qt picks its platform when the application object is made, so the variable has to be set
    // before that.
    if (start()) {
        g_failure.clear();
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        stop();
    }
}

WindowManagerSession::~WindowManagerSession() {
    stop();
}

bool WindowManagerSession::start() {
    // Checked before anything starts: a missing window manager would otherwise show only after the
    // full wait for its file.
    for (const char* program : {"Xvfb", "openbox"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            g_failure = QStringLiteral("%1 is missing: install xvfb and openbox to run the tests "
                                       "under a window manager.")
                            .arg(QLatin1String(program));
            return false;
        }
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0)
        return false;
    m_server = spawn({"Xvfb", "-displayfd", QString::number(displayPipe[1]), "-screen", "0",
                      "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                     displayPipe[1]);
    // With the parent's write end closed, a server that exits early ends the read at once instead
    // of after the timeout.
    close(displayPipe[1]);
    const QByteArray display = readDisplayNumber(displayPipe[0]);
    close(displayPipe[0]);
    if (display.isEmpty()) {
        g_failure = QStringLiteral("Xvfb did not start.");
        return false;
    }
    // Set before the window manager is spawned, which finds the server by it, as connectToDisplay
    // does.
    qputenv("DISPLAY", ":" + display);
    const QString ready = m_folder.filePath(QStringLiteral("ready"));
    m_windowManager = spawn({"openbox", "--sm-disable", "--startup", "touch " + ready});
    if (!waitForFile(ready)) {
        g_failure =
            QStringLiteral("openbox did not start on the display :") + QString::fromLatin1(display);
        return false;
    }
    return true;
}

void WindowManagerSession::stop() {
    // The window manager goes first, while the server it is connected to still runs.
    end(m_windowManager);
    end(m_server);
}

QString windowManagerFailure() {
    return g_failure;
}

// The window manager puts each window into a frame window of its own, a child of the root; the
// frame's border is the X border of that window.
QRect outerFrameOf(const QWidget& window) {
    const Connection connection = connectToDisplay();
    if (!connection)
        return {};
    xcb_window_t frame = static_cast<xcb_window_t>(window.winId());
    // Climbs to the ancestor that is a direct child of the root. A window without a frame is that
    // child itself, so its own rectangle is returned.
    for (;;) {
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), frame),
                                 nullptr),
            &std::free);
        if (!tree)
            return {};
        if (tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), frame),
                               nullptr),
        &std::free);
    if (!geometry)
        return {};
    // X gives the size without the border but the position with it: a width of 400 and a border of
    // 1 make 402 at an unchanged x.
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

// The functions field of the Motif hints, where a window asks for the title bar buttons it wants.
QStringList motifFunctionsOf(const QWidget& window) {
    const Connection connection = connectToDisplay();
    if (!connection)
        return {};
    const PropertyReply hints =
        property(connection.get(), static_cast<xcb_window_t>(window.winId()), "_MOTIF_WM_HINTS");
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < 8)
        return {};
    const auto* fields = static_cast<const quint32*>(xcb_get_property_value(hints.get()));
    constexpr quint32 kFunctionsGiven = 1;
    // Without this flag the functions field carries no request, which counts as asking for
    // everything.
    if (!(fields[0] & kFunctionsGiven))
        return {QStringLiteral("all")};
    const char* names[] = {"all", "resize", "move", "minimize", "maximize", "close"};
    QStringList functions;
    // A name's place in the list is its bit: the value 44 sets bits 2, 3 and 5 and gives "move",
    // "minimize" and "close".
    for (int bit = 0; bit < 6; ++bit)
        if (fields[1] & (1u << bit))
            functions.append(QLatin1String(names[bit]));
    return functions;
}

QString titleBarTextOf(const QWidget& window) {
    const Connection connection = connectToDisplay();
    if (!connection)
        return {};
    const PropertyReply name =
        property(connection.get(), static_cast<xcb_window_t>(window.winId()), "_NET_WM_NAME");
    if (!name || name->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

// Two strings, each ended by a NUL.
QStringList windowClassOf(const QWidget& window) {
    const Connection connection = connectToDisplay();
    if (!connection)
        return {};
    const PropertyReply names =
        property(connection.get(), static_cast<xcb_window_t>(window.winId()), "WM_CLASS");
    if (!names || names->format != 8)
        return {};
    const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(names.get())),
                           xcb_get_property_value_length(names.get()));
    QStringList strings;
    // The bytes "app\0App\0" split into "app", "App" and an empty string behind the last NUL,
    // which is dropped below.
    for (const QByteArray& string : bytes.split('\0'))
        strings.append(QString::fromLocal8Bit(string));
    if (strings.size() > 1 && strings.last().isEmpty())
        strings.removeLast();
    return strings;
}

QStringList allowedActionsOf(const QWidget& window) {
    const Connection connection = connectToDisplay();
    if (!connection)
        return {};
    const PropertyReply actions = property(
        connection.get(), static_cast<xcb_window_t>(window.winId()), "_NET_WM_ALLOWED_ACTIONS");
    if (!actions || actions->format != 32)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(actions.get()));
    QStringList names;
    // The length is in bytes and an atom takes 4, so 12 bytes make 3 atoms. One whose name cannot
    // be had is left out.
    for (int i = 0; i < xcb_get_property_value_length(actions.get()) / 4; ++i) {
        const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
            xcb_get_atom_name_reply(connection.get(), xcb_get_atom_name(connection.get(), atoms[i]),
                                    nullptr),
            &std::free);
        if (name)
            names.append(QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                             xcb_get_atom_name_name_length(name.get())));
    }
    return names;
}
