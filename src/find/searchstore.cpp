#include "searchstore.h"

#include "support/textfile.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Where QSettings keeps an application's INI file of the user's on this platform.
QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brindlow/search.ini");
}

// Runs use on the store, unless it cannot be read as a side file: QSettings would wait for ever
// on a pipe put in its place, and read a huge file whole. Such a store is neither read nor
// written, and the initial values apply.
template <typename Use> void useStore(Use use) {
    const QString path = storePath();
    if (isUnreadableSideFile(path))
        return;
    QSettings store(path, QSettings::IniFormat);
    use(store);
}

const QString kText = QStringLiteral("options/text");
const QString kCaseSensitive = QStringLiteral("options/caseSensitive");
const QString kWholeWordsOnly = QStringLiteral("options/wholeWordsOnly");
const QString kRegularExpressions = QStringLiteral("options/regularExpressions");
const QString kDirection = QStringLiteral("options/direction");
const QString kScope = QStringLiteral("options/scope");
const QString kOrigin = QStringLiteral("options/origin");
const QString kHistory = QStringLiteral("history");
const QString kEntry = QStringLiteral("text");

// Choices are stored as 0 and 1; 1 chooses the second, anything else the first.
template <typename Choice>
Choice readChoice(const QSettings& store, const QString& key, Choice initial) {
    if (!store.contains(key))
        return initial;
    return store.value(key).toInt() == 1 ? Choice{1} : Choice{0};
}

} // namespace

namespace searchstore {

SearchOptions loadOptions() {
    SearchOptions options;
    useStore([&options](const QSettings& store) {
        options.text = store.value(kText, options.text).toString();
        options.caseSensitive = store.value(kCaseSensitive, options.caseSensitive).toBool();
        options.wholeWordsOnly = store.value(kWholeWordsOnly, options.wholeWordsOnly).toBool();
        options.regularExpressions =
            store.value(kRegularExpressions, options.regularExpressions).toBool();
        options.direction = readChoice(store, kDirection, options.direction);
        options.scope = readChoice(store, kScope, options.scope);
        options.origin = readChoice(store, kOrigin, options.origin);
    });
    return options;
}

void saveOptions(const SearchOptions& options) {
    useStore([&options](QSettings& store) {
        store.setValue(kText, options.text);
        store.setValue(kCaseSensitive, options.caseSensitive);
        store.setValue(kWholeWordsOnly, options.wholeWordsOnly);
        store.setValue(kRegularExpressions, options.regularExpressions);
        store.setValue(kDirection, static_cast<int>(options.direction));
        store.setValue(kScope, static_cast<int>(options.scope));
        store.setValue(kOrigin, static_cast<int>(options.origin));
    });
}

QStringList loadHistory() {
    QStringList history;
    useStore([&history](QSettings& store) {
        const int size = store.beginReadArray(kHistory);
        for (int i = 0; i < size; ++i) {
            store.setArrayIndex(i);
            history.append(store.value(kEntry).toString());
        }
        store.endArray();
    });
    return history;
}

void saveHistory(const QStringList& history) {
    useStore([&history](QSettings& store) {
        store.remove(kHistory);
        store.beginWriteArray(kHistory, static_cast<int>(history.size()));
        for (int i = 0; i < history.size(); ++i) {
            store.setArrayIndex(i);
            store.setValue(kEntry, history[i]);
        }
        store.endArray();
    });
}

} // namespace searchstore
