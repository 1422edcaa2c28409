#include "pattern.h"

#include "search/literalfinder.h"
#include "support/ansi.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// A place in the automaton still to be connected: a state's next or alternative target.
struct Exit {
    int state = 0;
    bool alternative = false;
};

// A piece of the automaton under construction: its first state and its open exits.
struct Fragment {
    int start = 0;
    std::vector<Exit> exits;
};

enum class Repeat { Once, Plus, Star };

// A top-level item as far as literal runs are concerned: its byte when it is one character
// (in either case when folding), otherwise -1.
struct RunItem {
    int byte = -1;
    Repeat repeat = Repeat::Once;
    // The index of the item's set when it is one character of a set, otherwise -1.
    int set = -1;
};

// What is being read at one level of braces: the items so far joined into one fragment, and the
// last item, which an asterisk or a plus sign may still repeat.
struct Level {
    std::optional<Fragment> sequence;
    std::optional<Fragment> last;
    bool lastRepeatable = false;
};

} // namespace

// Reads a pattern from left to right with a stack of brace levels (no recursion, so no depth of
// braces can exhaust the stack) and builds the automaton as it goes.
class PatternCompiler {
public:
    PatternCompiler(QStringView text, CaseFolding folding)
        : m_text(text) {
        m_pattern.m_folding = folding;
    }

    Pattern run() {
        m_levels.emplace_back();
        while (m_position < m_text.size() && m_pattern.isValid())
            readElement();
        if (m_pattern.isValid() && m_levels.size() > 1)
            fail(m_text.size());
        if (!m_pattern.isValid())
            return std::move(m_pattern);
        Fragment whole = finish(m_levels.back());
        connect(whole.exits, addState(Pattern::State::Kind::Match));
        m_pattern.m_start = whole.start;
        chooseSkip();
        return std::move(m_pattern);
    }

private:
    void readElement() {
        const QChar c = m_text[m_position];
        if (c == u'*' || c == u'+')
            return repeatLast(c == u'*' ? Repeat::Star : Repeat::Plus);
        ++m_position;
        if (c == u'{')
            m_levels.emplace_back();
        else if (c == u'}')
            closeGroup();
        else if (c == u'[')
            readSet();
        else if (c == u'.')
            addByteItem(Pattern::ByteSet().set());
        else if (c == u'^')
            addItem(single(Pattern::State::Kind::LineStart), false, -1);
        else if (c == u'$')
            addItem(single(Pattern::State::Kind::LineEnd), false, -1);
        else if (c == u'\\')
            readEscaped();
        else
            addByteItem(characterSet(c));
    }

    void repeatLast(Repeat repeat) {
        Level& level = m_levels.back();
        if (!level.last || !level.lastRepeatable)
            return fail(m_position);
        level.last = repeat == Repeat::Star ? star(*level.last) : plus(*level.last);
        if (m_levels.size() == 1 && m_runItems.back().repeat != Repeat::Star)
            m_runItems.back().repeat = repeat;
        ++m_position;
    }

    void closeGroup() {
        if (m_levels.size() == 1)
            return fail(m_position - 1);
        Fragment group = finish(m_levels.back());
        m_levels.pop_back();
        addItem(std::move(group), true, -1);
    }

    void readEscaped() {
        if (m_position >= m_text.size())
            return fail(m_position);
        addByteItem(characterSet(m_text[m_position++]));
    }

    // After the opening bracket: an optional circumflex, then characters, escaped characters and
    // ranges up to the closing bracket.
    void readSet() {
        bool negated = false;
        if (m_position < m_text.size() && m_text[m_position] == u'^') {
            negated = true;
            ++m_position;
        }
        Pattern::ByteSet set;
        for (;;) {
            if (m_position >= m_text.size())
                return fail(m_position);
            if (m_text[m_position] == u']')
                break;
            const std::optional<QChar> low = readSetCharacter();
            if (!low)
                return;
            const bool isRange = m_position + 1 < m_text.size() && m_text[m_position] == u'-' &&
                                 m_text[m_position + 1] != u']';
            if (!isRange) {
                set |= characterSet(*low);
                continue;
            }
            ++m_position;
            const std::optional<QChar> high = readSetCharacter();
            if (!high)
                return;
            set |= rangeSet(*low, *high);
        }
        ++m_position;
        set = folded(set);
        addByteItem(negated ? ~set : set);
    }

    std::optional<QChar> readSetCharacter() {
        if (m_text[m_position] == u'\\' && ++m_position >= m_text.size()) {
            fail(m_position);
            return std::nullopt;
        }
        return m_text[m_position++];
    }

    // The bytes a character stands for: its byte in the code page (a character the code page
    // lacks never occurs in a book, so it stands for nothing), in both cases when folding.
    Pattern::ByteSet characterSet(QChar c) const {
        Pattern::ByteSet set;
        if (const std::optional<unsigned char> byte = ansi::fromUnicode(c))
            set.set(*byte);
        return folded(set);
    }

    static Pattern::ByteSet rangeSet(QChar low, QChar high) {
        Pattern::ByteSet set;
        const std::optional<unsigned char> from = ansi::fromUnicode(low);
        const std::optional<unsigned char> to = ansi::fromUnicode(high);
        if (from && to)
            for (std::size_t byte = *from; byte <= *to; ++byte)
                set.set(byte);
        return set;
    }

    // The set with every byte that folds like one of its bytes.
    Pattern::ByteSet folded(const Pattern::ByteSet& set) const {
        const FoldTable& fold = foldTable(m_pattern.m_folding);
        Pattern::ByteSet foldedBytes;
        for (std::size_t byte = 0; byte < 256; ++byte)
            if (set.test(byte))
                foldedBytes.set(fold[byte]);
        Pattern::ByteSet result;
        for (std::size_t byte = 0; byte < 256; ++byte)
            result.set(byte, foldedBytes.test(fold[byte]));
        return result;
    }

    void addByteItem(const Pattern::ByteSet& set) {
        m_pattern.m_sets.push_back(set);
        const int state = addState(Pattern::State::Kind::Byte);
        m_pattern.m_states[state].set = countOf(m_pattern.m_sets) - 1;
        addItem(Fragment{state, {{state, false}}}, true, literalByte(set));
        if (m_levels.size() == 1)
            m_runItems.back().set = countOf(m_pattern.m_sets) - 1;
    }

    // The byte of a set that holds one character (in both cases when folding), or -1.
    int literalByte(const Pattern::ByteSet& set) const {
        const FoldTable& fold = foldTable(m_pattern.m_folding);
        int byte = -1;
        for (std::size_t b = 0; b < set.size(); ++b) {
            if (!set.test(b))
                continue;
            if (byte >= 0 && fold[b] != fold[byte])
                return -1;
            byte = fold[b];
        }
        return byte;
    }

    void addItem(Fragment item, bool repeatable, int runByte) {
        Level& level = m_levels.back();
        if (level.last)
            level.sequence = level.sequence ? join(*level.sequence, *level.last) : *level.last;
        level.last = std::move(item);
        level.lastRepeatable = repeatable;
        if (m_levels.size() == 1)
            m_runItems.push_back({runByte, Repeat::Once});
    }

    // The items of a level joined; a level without items matches the empty text.
    Fragment finish(const Level& level) {
        if (!level.sequence && !level.last)
            return single(Pattern::State::Kind::Jump);
        if (!level.last)
            return *level.sequence;
        return level.sequence ? join(*level.sequence, *level.last) : *level.last;
    }

    Fragment single(Pattern::State::Kind kind) {
        const int state = addState(kind);
        return {state, {{state, false}}};
    }

    Fragment join(const Fragment& first, const Fragment& second) {
        connect(first.exits, second.start);
        return {first.start, second.exits};
    }

    Fragment star(const Fragment& item) {
        const int split = addSplit(item.start);
        connect(item.exits, split);
        return {split, {{split, true}}};
    }

    Fragment plus(const Fragment& item) {
        const int split = addSplit(item.start);
        connect(item.exits, split);
        return {item.start, {{split, true}}};
    }

    int addSplit(int next) {
        const int split = addState(Pattern::State::Kind::Split);
        m_pattern.m_states[split].next = next;
        return split;
    }

    int addState(Pattern::State::Kind kind) {
        Pattern::State state;
        state.kind = kind;
        m_pattern.m_states.push_back(state);
        return countOf(m_pattern.m_states) - 1;
    }

    void connect(const std::vector<Exit>& exits, int target) {
        for (const Exit& exit : exits) {
            Pattern::State& state = m_pattern.m_states[exit.state];
            (exit.alternative ? state.alternative : state.next) = target;
        }
    }

    // What a search skips the text by: the rarest run of characters, or the rarest set of at most
    // four bytes that every match holds one of, whichever is rarer.
    void chooseSkip() {
        const QByteArray run = rarestRun();
        int setRarity = INT_MAX;
        std::optional<SmallByteSet> bytes;
        for (const RunItem& item : m_runItems) {
            if (item.set < 0 || item.repeat == Repeat::Star)
                continue;
            const Pattern::ByteSet& set = m_pattern.m_sets[item.set];
            if (set.count() > 4 || set.none())
                continue;
            int rarity = 0;
            SmallByteSet small;
            int count = 0;
            for (std::size_t byte = 0; byte < set.size(); ++byte)
                if (set.test(byte)) {
                    rarity += byteCommonness(static_cast<unsigned char>(byte));
                    small.bytes[count++] = static_cast<unsigned char>(byte);
                }
            for (int i = count; i < 4; ++i)
                small.bytes[i] = small.bytes[0];
            if (rarity < setRarity) {
                setRarity = rarity;
                bytes = small;
            }
        }
        if (!run.isEmpty() && rarestByte(run) <= setRarity)
            m_pattern.m_requiredLiteral = run;
        else
            m_pattern.m_requiredBytes = bytes;
    }

    // The runs of top-level single characters that every match holds side by side: a
    // character repeated by a plus sign ends one run and starts the next, one that may be
    // missing (asterisk) and anything else end a run. The rarest run serves the search best.
    QByteArray rarestRun() const {
        QByteArray best;
        QByteArray run;
        const auto close = [&] {
            if (!run.isEmpty() && (best.isEmpty() || isBetterRun(run, best)))
                best = run;
            run.clear();
        };
        for (const RunItem& item : m_runItems) {
            if (item.byte < 0 || item.repeat == Repeat::Star) {
                close();
                continue;
            }
            run.append(static_cast<char>(item.byte));
            if (item.repeat == Repeat::Plus) {
                close();
                run.append(static_cast<char>(item.byte));
            }
        }
        close();
        return best;
    }

    bool isBetterRun(const QByteArray& run, const QByteArray& than) const {
        const int rarity = rarestByte(run);
        const int otherRarity = rarestByte(than);
        return rarity < otherRarity || (rarity == otherRarity && run.size() > than.size());
    }

    int rarestByte(const QByteArray& run) const {
        int rarest = INT_MAX;
        for (const char c : run)
            rarest = std::min(rarest,
                              foldedCommonness(static_cast<unsigned char>(c), m_pattern.m_folding));
        return rarest;
    }

    // Reading stopped at a zero-based index; the position reported is one-based.
    void fail(qsizetype index) { m_pattern.m_errorPosition = static_cast<int>(index) + 1; }

    QStringView m_text;
    qsizetype m_position = 0;
    Pattern m_pattern;
    std::vector<Level> m_levels;
    std::vector<RunItem> m_runItems;
};

Pattern Pattern::compile(QStringView text, CaseFolding folding) {
    return PatternCompiler(text, folding).run();
}
