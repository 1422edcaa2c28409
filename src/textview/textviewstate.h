#pragma once

#include "textmodel/sharedtext.h"
#include "textview/caretmotion.h"
#include "textview/textrenderer.h"
#include "textview/textview.h"

#include <QMenu>
#include <QPointer>
#include <optional>

// The insides of TextView, shared by its operations and its input handlers. It works on the
// scroll area only through the area's public interface.
struct TextView::State {
    explicit State(QAbstractScrollArea& area);

    int topLine() const;
    void setTopLine(int line);
    // Scrolls within the scroll range, as the reader's own scrolling does.
    void scrollBy(int lines);
    int visibleLineCount() const;
    void updateScrollRange();
    // Scrolls by the least amount that shows the line whole.
    void scrollToShow(int line);
    // Moves the text sideways by the least amount that shows the pixels from left to right of the
    // unmoved text, the left end first when both do not fit.
    void scrollSidewaysToShow(qreal left, qreal right);
    // Moves the text sideways by the least amount that shows the caret; at column 0 that is
    // no move at all.
    void followCaret();

    // Moves the caret and drops the selection.
    void placeCaret(TextPosition position);
    // Moves the caret and selects from the anchor to it.
    void selectTo(TextPosition anchor, TextPosition caret, SelectionMode mode);
    void move(CaretMove move, std::optional<SelectionMode> selecting);

    // Changes one part of how the text looks; the page size follows the font.
    template <typename Value> void setStyle(Value TextStyle::*part, const Value& value) {
        TextStyle style = renderer.style();
        style.*part = value;
        renderer.setStyle(style);
        updateScrollRange();
        followCaret();
        area.viewport()->update();
    }

    // The text position under a point of the viewport (see TextRenderer::columnAt).
    TextPosition positionAt(QPoint point, PastLineEnd past = PastLineEnd::Clamp) const;

    const LineStore& store() const { return *text; }

    QAbstractScrollArea& area;
    // The text shown; the view shares it with the reading session and with work in progress.
    SharedText text = std::make_shared<LineStore>();
    TextRenderer renderer;
    TextPosition caret;
    std::optional<TextSelection> selection;
    std::optional<FoundMark> found;
    // How many pixels the text is moved to the left; there is no scroll bar for it.
    int horizontalOffset = 0;
    bool caretHidden = true;
    QPointer<QMenu> contextMenu;

    // While the left button is held after a press in the text.
    struct Drag {
        TextPosition anchor;
        SelectionMode mode;
    };
    std::optional<Drag> drag;
};

// Announces, when it goes out of scope, whether the operation it watched moved the caret or
// changed the selection, so that every change is announced once.
class TextView::ChangeAnnouncer {
public:
    explicit ChangeAnnouncer(TextView& view)
        : m_view(view)
        , m_caret(view.d->caret)
        , m_selection(view.d->selection) {}
    ~ChangeAnnouncer() {
        const State& state = *m_view.d;
        if (state.caret != m_caret)
            Q_EMIT m_view.caretPositionChanged(state.caret);
        if (state.selection != m_selection)
            Q_EMIT m_view.selectionChanged(state.selection.has_value());
    }
    ChangeAnnouncer(const ChangeAnnouncer&) = delete;
    ChangeAnnouncer& operator=(const ChangeAnnouncer&) = delete;

private:
    TextView& m_view;
    TextPosition m_caret;
    std::optional<TextSelection> m_selection;
};
